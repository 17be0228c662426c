# Installation and the Debian package.
#
#   cmake --install build --prefix /usr/local     the program, menu entry, icons, metainfo, man page
#   (cd build && cpack)                           tabrino_<version>-<revision>_<arch>.deb, under /usr
#
# The icons are rendered from artwork/tabrino-icon.svg at build time (TABRINO_ICON_PNGS, set where
# the artwork is built); only the SVG is kept in the repository.

include(GNUInstallDirs)

# The address lintian and apt show as the package's maintainer. The default is a placeholder of
# the project on a reserved domain (RFC 2606), since Tabrino has no mailing list; whoever builds
# the package for others sets a real one:  cmake -DTABRINO_MAINTAINER="Name <address>" ...
set(TABRINO_MAINTAINER "Tabrino developers <maintainers@tabrino.example>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")
# The Debian revision of the package: the upstream version with its first packaging is 1.0.0-1.
set(TABRINO_DEBIAN_REVISION 1 CACHE STRING "Debian revision of the package")

set(TABRINO_DATA_DIR ${CMAKE_SOURCE_DIR}/data)
set(TABRINO_GENERATED_DIR ${CMAKE_BINARY_DIR}/data)
set(TABRINO_MAN_PAGE_GZ ${TABRINO_GENERATED_DIR}/tabrino.1.gz)
set(TABRINO_DEBIAN_CHANGELOG ${TABRINO_GENERATED_DIR}/changelog.Debian)
set(TABRINO_DEBIAN_CHANGELOG_GZ ${TABRINO_GENERATED_DIR}/changelog.Debian.gz)
set(TABRINO_NEWS_GZ ${TABRINO_GENERATED_DIR}/NEWS.gz)

find_program(GZIP gzip REQUIRED)

configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.Debian.in ${TABRINO_DEBIAN_CHANGELOG} @ONLY)

# Debian keeps manual pages and changelogs compressed at the highest level; -n leaves the name and
# time stamp out, so the package is reproducible.
function(tabrino_gzip source output)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TABRINO_GENERATED_DIR}
        COMMAND ${GZIP} -9 -n -c ${source} > ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${source}"
        VERBATIM)
endfunction()
tabrino_gzip(${TABRINO_DATA_DIR}/tabrino.1 ${TABRINO_MAN_PAGE_GZ})
tabrino_gzip(${TABRINO_DEBIAN_CHANGELOG} ${TABRINO_DEBIAN_CHANGELOG_GZ})
tabrino_gzip(${CMAKE_SOURCE_DIR}/NEWS ${TABRINO_NEWS_GZ})

add_custom_target(tabrino_desktop_data ALL
    DEPENDS ${TABRINO_ICON_PNGS} ${TABRINO_MAN_PAGE_GZ} ${TABRINO_DEBIAN_CHANGELOG_GZ}
            ${TABRINO_NEWS_GZ})

# Full RELRO: every symbol is bound at start-up, so the relocation table can be made read-only
# before any of the program's own code runs.
target_link_options(tabrino PRIVATE LINKER:-z,relro LINKER:-z,now)

install(TARGETS tabrino RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The print module is the program's own, not a library for others: it goes in a folder of the
# program's name, where the program looks for it (TABRINO_PRINT_MODULE_INSTALL_DIR).
install(TARGETS tabrino-print LIBRARY DESTINATION ${TABRINO_PRINT_MODULE_INSTALL_DIR})
# A stripped install (cpack, cmake --install --strip) also drops the compiler's notes that Debian
# does not ship (.comment, .note), as dh_strip would.
find_program(TABRINO_OBJCOPY NAMES objcopy ${CMAKE_OBJCOPY} REQUIRED)
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(installed ${CMAKE_INSTALL_BINDIR}/tabrino
                          ${TABRINO_PRINT_MODULE_INSTALL_DIR}/$<TARGET_FILE_NAME:tabrino-print>)
            execute_process(
                COMMAND \"${TABRINO_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${installed}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")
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
install(FILES ${TABRINO_MAN_PAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tabrino
        RENAME copyright)
install(FILES ${TABRINO_DEBIAN_CHANGELOG_GZ} ${TABRINO_NEWS_GZ}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tabrino)
install(FILES ${TABRINO_DATA_DIR}/tabrino.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tabrino)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tabrino)
set(CPACK_PACKAGE_VENDOR "Tabrino developers")
set(CPACK_PACKAGE_CONTACT "${TABRINO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print labels for 3.5-inch diskettes on continuous-form stock")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME tabrino)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TABRINO_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TABRINO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION
    "Tabrino prints labels for 3.5-inch diskettes on one-up continuous-form
label stock (2 3/4 by 2 3/4 inch labels, one every 3 inches) fed through a
tractor-feed printer. Up to eight lines of text, each in its own font, size,
style and colour, are typed into a drawing of the label and printed on the
default CUPS printer, one page per copy.")
# Depends is worked out by dpkg-shlibdeps from the libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations put its dialogs' buttons into the desktop's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gucharmap | gnome-characters | kcharselect, fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "printer-driver-cups-pdf")
include(CPack)
