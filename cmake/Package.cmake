# `cpack` in the build folder makes a .deb of what `cmake --install` puts in place, under /usr. Its dependencies come
# from the shared libraries the executable actually links (dpkg-shlibdeps), plus what it only loads at run time: the
# GL and EGL dispatch libraries (through epoxy and SDL) and a CJK font (through fontconfig).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tankgame)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Top-down tank action through rooms of enemy tanks")
set(CPACK_PACKAGE_DESCRIPTION "Drive a small tank through levels of rooms, destroy the enemy tanks of each room to \
open its door, and bounce your shots off the walls to reach them.")
set(CPACK_PACKAGE_CONTACT "The tankgame developers <tankgame@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
