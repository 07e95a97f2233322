# The Debian package: `cpack -G DEB` in the build folder makes
# tallimo_<version>-1_<arch>.deb from what `cmake --install` installs.
set(CPACK_PACKAGE_NAME tallimo)
set(CPACK_PACKAGE_VENDOR "Tallimo")
set(CPACK_PACKAGE_CONTACT "Tallimo <info@tallimo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "salary calculator for pay, saving and tax")
# The long description, in lines of the width a package manager shows.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "salary calculator for pay, saving and tax"
    "Tallimo works out one person's pay per hour, day, week, month and year,"
    "the pay left after a regular saving, and the annual salary before and"
    "after tax, while the user types. Its figures are kept in small .tlm"
    "settings files, which open from the file manager.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tallimo.example/")
# The Qt and C++ libraries come from dpkg-shlibdeps. Beside them the program
# needs Qt's platform plugins to open a window, and the free Tahoma it lays
# its windows out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wine")
# On a Wayland session the program runs natively with Qt's Wayland plugin;
# without it, it runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
