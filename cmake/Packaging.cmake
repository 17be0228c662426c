# Installation and the Debian package.
#
#   cmake --install build --prefix /usr/local     the program, menu entry, icons, metainfo, man page
#   (cd build && cpack)                           tabrino_<version>_<arch>.deb, installing under /usr
#
# The 32 x 32 PNG icon is rendered from artwork/tabrino-icon.svg at build time; only the SVG is kept
# in the repository.

include(GNUInstallDirs)

set(TABRINO_ICON_SVG ${CMAKE_SOURCE_DIR}/artwork/tabrino-icon.svg)
set(TABRINO_DATA_DIR ${CMAKE_SOURCE_DIR}/data)
set(TABRINO_GENERATED_DIR ${CMAKE_BINARY_DIR}/data)
set(TABRINO_ICON_PNG ${TABRINO_GENERATED_DIR}/32x32/tabrino.png)
set(TABRINO_MAN_PAGE_GZ ${TABRINO_GENERATED_DIR}/tabrino.1.gz)

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    message(FATAL_ERROR
        "rsvg-convert not found: it renders Tabrino's 32x32 icon. On Debian: apt-get install librsvg2-bin")
endif()
find_program(GZIP gzip REQUIRED)

add_custom_command(
    OUTPUT ${TABRINO_ICON_PNG}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TABRINO_GENERATED_DIR}/32x32
    COMMAND ${RSVG_CONVERT} --width=32 --height=32 --format=png
            --output=${TABRINO_ICON_PNG} ${TABRINO_ICON_SVG}
    DEPENDS ${TABRINO_ICON_SVG}
    COMMENT "Rendering the 32x32 program icon"
    VERBATIM)

# Debian keeps manual pages compressed; -n leaves the time stamp out, so the package is reproducible.
add_custom_command(
    OUTPUT ${TABRINO_MAN_PAGE_GZ}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TABRINO_GENERATED_DIR}
    COMMAND ${GZIP} -9 -n -c ${TABRINO_DATA_DIR}/tabrino.1 > ${TABRINO_MAN_PAGE_GZ}
    DEPENDS ${TABRINO_DATA_DIR}/tabrino.1
    COMMENT "Compressing the manual page"
    VERBATIM)

add_custom_target(tabrino_desktop_data ALL DEPENDS ${TABRINO_ICON_PNG} ${TABRINO_MAN_PAGE_GZ})

install(TARGETS tabrino RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TABRINO_DATA_DIR}/tabrino.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TABRINO_DATA_DIR}/io.github.tabrino.Tabrino.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TABRINO_ICON_PNG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES ${TABRINO_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME tabrino.svg)
install(FILES ${TABRINO_MAN_PAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tabrino
        RENAME copyright)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tabrino)
set(CPACK_PACKAGE_VENDOR "Tabrino developers")
set(CPACK_PACKAGE_CONTACT "Tabrino developers <tabrino@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print labels for 3.5-inch diskettes on continuous-form stock")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME tabrino)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tabrino developers <tabrino@localhost>")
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
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gucharmap | gnome-characters | kcharselect, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "printer-driver-cups-pdf")
include(CPack)
