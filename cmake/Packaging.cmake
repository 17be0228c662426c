# Installation: the program, its print module, the menu entry, the icons, the metainfo, the manual
# page and the release notes.
#
#   cmake --install build --prefix /usr/local
#
# The Debian package (debian/, built with dpkg-buildpackage) installs the same rules under /usr;
# debhelper adds the copyright file and the changelog and compresses the manual page and NEWS.
# The icons are rendered from artwork/tabrino-icon.svg at build time (TABRINO_ICON_PNGS, set where
# the artwork is built); only the SVG is kept in the repository.

include(GNUInstallDirs)

set(TABRINO_DATA_DIR ${CMAKE_SOURCE_DIR}/data)

# The rendered icons are part of every build, whether or not the program's resources need them.
add_custom_target(tabrino_desktop_data ALL DEPENDS ${TABRINO_ICON_PNGS})

install(TARGETS tabrino RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The print module is the program's own, not a library for others: it goes in a folder of the
# program's name, where the program looks for it (TABRINO_PRINT_MODULE_INSTALL_DIR).
install(TARGETS tabrino-print LIBRARY DESTINATION ${TABRINO_PRINT_MODULE_INSTALL_DIR})
install(FILES ${TABRINO_DATA_DIR}/tabrino.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TABRINO_DATA_DIR}/io.github.tabrino.Tabrino.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(side png IN ZIP_LISTS TABRINO_ICON_SIZES TABRINO_ICON_PNGS)
    install(FILES ${png}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
            RENAME tabrino.png)
endforeach()
install(FILES ${TABRINO_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME tabrino.svg)
install(FILES ${TABRINO_DATA_DIR}/tabrino.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/NEWS DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tabrino)

# The program and its print module carry the hardening of cmake/Hardening.cmake: hardening-check
# says yes to each of it (scripts/check-hardening.sh). Not for the checking builds, which leave it
# out on purpose.
if(BUILD_TESTING AND NOT TABRINO_SANITIZE AND NOT TABRINO_FUZZ
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    add_test(NAME packaging.hardening
             COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-hardening.sh
                     $<TARGET_FILE:tabrino> $<TARGET_FILE:tabrino-print>)
    set_tests_properties(packaging.hardening PROPERTIES LABELS packaging SKIP_RETURN_CODE 77)
endif()
