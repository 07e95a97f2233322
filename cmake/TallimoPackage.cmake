# The Debian package: `cpack -G DEB` in the build folder makes
# tallimo_<version>-1_<arch>.deb from what `cmake --install` installs.
set(CPACK_PACKAGE_NAME tallimo)
set(CPACK_PACKAGE_VENDOR "Tallimo")
set(CPACK_PACKAGE_CONTACT "Tallimo <info@tallimo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "salary calculator for pay, saving and tax")
# The long description, in lines of the width a package manager shows; cpack
# puts the summary above it as the first line.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tallimo works out one person's pay per hour, day, week, month and year,"
    "the pay left after a regular saving, and the annual salary before and"
    "after tax, while the user types. Its figures are kept in small .tlm"
    "settings files, which open from the file manager."
    ""
    "To weigh job offers it compares settings files side by side, with the"
    "difference to the present pay in percent and the pay per hour each"
    "offer needs for the monthly pay after tax that the user wants.")
# The program looks for its window module where the build installs it, so
# the package goes to the prefix the build was configured for: /usr for
# Debian (-DCMAKE_INSTALL_PREFIX=/usr).
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
# Everything `cmake --install` installs, and the Debian changelog beside it.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/"
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tallimo.example/")
# The Qt and C++ libraries come from dpkg-shlibdeps. Beside them the program
# needs Qt's platform plugins to open a window, and the free Tahoma it lays
# its windows out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wine")
# In a Wayland session the window opens natively with Qt's Wayland plugin;
# without it Qt falls back to XWayland. Qt's own translations give its file
# dialog and standard buttons the user's language; without them they stay
# English beside the program's translated words.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)
