# The Debian package: `cmake --build build --target package` makes quillet_<version>_<arch>.deb.
# dpkg-shlibdeps finds the Qt and ICU libraries the programs link; the fonts are named here,
# Symbola for the continuation mark "⦙⦙" that the common fonts lack; the fonts of the other
# scripts the character sets hold are recommended, as tools/setup installs them: without them
# a character's tooltip says that no font draws it. The programs are stripped
# (dist/CMakeLists.txt) and carry no debug symbols. The project has no public address yet, so
# the package names no Homepage.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VENDOR "Quillet")
set(CPACK_PACKAGE_CONTACT "Quillet maintainers <maintainers@users.noreply.c-seed-ce46da5f.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows what a file holds, byte by byte and character by character")
set(CPACK_PACKAGE_DESCRIPTION "Quillet lists one row per byte of a file: its position, its value in
decimal and in hex, the character it starts and that character's code point,
read in ISO 8859-1, Mac OS Roman, UTF-8, UTF-16 or Windows-1252. quillet-dump
prints the same rows as TSV or JSON Lines.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-symbola, fonts-dejavu-core, fontconfig")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-wqy-microhei, fonts-tlwg-loma-otf, fonts-lohit-deva, fonts-lohit-beng-bengali, \
fonts-lohit-guru, fonts-lohit-gujr, fonts-lohit-orya, fonts-lohit-taml, fonts-lohit-telu, \
fonts-lohit-knda, fonts-lohit-mlym")
include(CPack)
