# `cpack` makes a Debian package of what `cmake --install` lays out (cmake/install.cmake).
# scripts/package builds it with Debian's own compiler flags.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME slidelab)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Slide Lab developers <developers@slidelab.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding puzzle in a chemistry laboratory")
# The lines after the synopsis; CPack indents them and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "The elements carbon, hydrogen, nitrogen, oxygen and sulphur slide across the
board until the floor ends, another element or an obstacle stops them; a
level is solved when every marked cell holds an element of its kind.

Forty levels in eight experiments, a level book, a lab of monsters to
collect, saved progress, music and sounds.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://slidelab.app/)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The libraries the program links come from dpkg-shlibdeps; the fonts it links to are
# named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
