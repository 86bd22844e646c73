# The Debian package (scripts/package, or cpack -G DEB in a build folder). Its Depends are
# the shared libraries dpkg-shlibdeps finds in the binary, plus what the program needs at
# run time without linking to it: the CJK fonts its texts are set in and the TLS and proxy
# modules of GIO that the web views load.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvanta)
set(CPACK_PACKAGE_VENDOR "The Morvanta developers")
set(CPACK_PACKAGE_CONTACT "The Morvanta developers <maintainers@morvanta.cn>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "QQ real-person show card maker and QQ Show lookup")
set(CPACK_PACKAGE_DESCRIPTION
    "Morvanta is a small desktop utility for users of the QQ messenger. It puts a\n"
    "photo into the 140 x 226 frame of a QQ real-person show card, shows or hides\n"
    "eleven service badges over it and saves the card as a 24-bit BMP picture. It\n"
    "also looks up the QQ Show picture of any QQ number, shows a page of sample\n"
    "materials and carries the maker's links and a web banner.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://morvanta.cn/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-arphic-uming, glib-networking")

include(CPack)
