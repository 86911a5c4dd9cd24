# The Debian package, made by `cpack` in the build folder: quorvel_<version>-<release>_<arch>.deb.
# Its library dependencies come from the libraries the program links (dpkg-shlibdeps), so they
# follow the build; the fonts and the sound font it opens at run time are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorvel developers <quorvel@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# DejaVu draws every text; the sound font plays the music (any General MIDI one that is
# Debian's default-GM.sf2 will do); the fallback font draws names in Chinese, Japanese, Korean.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, timgm6mb-soundfont | sf2-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-droid-fallback")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-matching game against the clock")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quorvel is a single-player tile-matching game of the mahjong-solitaire
family. Tiles lie in stacks on a board of 16 columns by 12 rows, up to five
high. Click two free tiles of the same face to take them away, while a timer
keeps dropping new tiles onto the stacks. Clear the board to win; let it fill
up to its starting count plus a quarter and the game is lost.
.
Eleven layouts, three difficulties, two sets of tile faces, saved games and a
table of the ten best scores.")
include(CPack)
