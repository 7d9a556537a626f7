# The Debian package, multimedia-suite_VERSION-REVISION_ARCH.deb, of what
# `cmake --install` puts into /usr: `cpack -G DEB` in the build folder, or
# `cmake --build BUILD --target suite_package` (into BUILD/packages).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME multimedia-suite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SUITE_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The desktop entries name the binaries by the prefix the install is given;
# cpack installs for DEB with that prefix, its own folder in front.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Multimedia suite maintainers <maintainers@multimedia-suite.invalid>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binaries link, as dpkg-shlibdeps finds them; what it
# cannot see, Qt's X11 platform plugin, without which no window opens.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# WebP pictures for hotspot-studio and hotspot-export; the help pages open
# with xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins, xdg-utils")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "eight small programs of interactive multimedia for the desktop")
set(CPACK_PACKAGE_DESCRIPTION "Eight small desktop programs on Qt 6, each showing one technique of
interactive multimedia on a palette-era desktop: hotspots over pictures
(two editors and a region tester), hypertext, a dissolve, frame animation,
a palette picture and a bar chart, with a launcher that starts them.

Beside them, hotspot-studio edits both hotspot editors' files with undo
and zoom, and hotspot-export turns them into HTML image maps, JSON or SVG.")
set(CPACK_SUITE_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR})
set(CPACK_SUITE_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/package_files.cmake)
include(CPack)

add_custom_target(suite_package
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake -B ${CMAKE_BINARY_DIR}/packages
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Making the Debian package in ${CMAKE_BINARY_DIR}/packages"
  VERBATIM)
add_dependencies(suite_package suite_installables)
