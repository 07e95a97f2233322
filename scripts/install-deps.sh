#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that building, running or testing
# Tallimo needs, when any of them is missing.
#   scripts/install-deps.sh run    build and run the program
#   scripts/install-deps.sh test   build the program, the tests and benchmarks
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev fonts-wine)
# The translations: Qt's Linguist tools turn the .ts files into the .qm files
# built into the program, and Qt's own translations give the file dialog and
# the standard buttons the user's language.
packages+=(qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n)
if [[ "${1:-run}" == test ]]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev)
    # The fuzzers: clang and its runtime libraries, libFuzzer among them.
    packages+=(clang libclang-rt-dev)
    # The desktop checks: regional formats to generate, the validators of the
    # menu entry, the AppStream description and the file type, and what
    # cpack needs for the Debian package's dependencies.
    packages+=(locales desktop-file-utils appstream shared-mime-info dpkg-dev)
    # Debian's package checker, and the man command with both formatters that
    # lint the manual page.
    packages+=(lintian man-db groff-base mandoc)
    # More toolkit styles (Adwaita, its dark and high-contrast forms), under
    # which the main window must look as under any other.
    packages+=(adwaita-qt6)
    # The program natively on Wayland, in a headless Weston compositor.
    packages+=(qt6-wayland weston)
    # An assistive tool's view: the accessibility bus and a Python client of
    # it, on a session bus of its own, with the program on a virtual X screen.
    packages+=(at-spi2-core dbus python3-pyatspi xvfb xauth)
    # The window's X11 class, read with xprop, against the menu entry's.
    packages+=(x11-utils)
    # The start-up benchmark: Xlib to see the window mapped, and the private
    # X server it runs the programs on (listed above).
    packages+=(libx11-dev)
    # The save and open tests: setfacl gives a settings file an ACL that a
    # save must keep, and strace counts the calls with which a file is opened.
    packages+=(acl strace)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
