# Hardening: the program is built as Debian builds its packages (dpkg-buildflags with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all), whichever way it is built: scripts/setup.sh, a plain
# `cmake -B build`, or the Debian package, where dpkg-buildflags' own flags come through the
# environment as well and these only repeat them.
#
#   -fstack-protector-strong      a canary on every frame that holds an array or takes an address
#   -D_FORTIFY_SOURCE=2           glibc's checked string and memory functions where the size is
#                                 known; it needs the optimiser, so only the optimised builds get
#                                 it here (a build of type None takes it from CPPFLAGS, as dh's)
#   -fstack-clash-protection      stack growth probed page by page, so it cannot jump a guard page
#   -fcf-protection               Intel CET branch and return markers (x86 only)
#   -Wformat -Werror=format-security   no printf-style call with a non-literal format
#   -z relro -z now               every symbol bound at start-up, the relocations then read-only
#   PIE                           the program is loaded at a random address
#
# The two of the list that Debian 12's dpkg-buildflags does not give yet (stack clash and CET) are
# added where the compiler knows them. The sanitizer and fuzzing builds (TABRINO_SANITIZE,
# TABRINO_FUZZ, set on the command line) get none of it: they are checking builds, and the
# sanitizers clash with _FORTIFY_SOURCE's own checked functions.

if(TABRINO_SANITIZE OR TABRINO_FUZZ)
    return()
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "tabrino_has${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
        add_compile_options(${flag})
    endif()
endforeach()
add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)

add_link_options(LINKER:-z,relro LINKER:-z,now)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
