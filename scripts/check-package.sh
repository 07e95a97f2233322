#!/usr/bin/env bash
# Checks what Tallimo puts on a desktop, from a configured and built folder:
#   scripts/check-package.sh <build-folder>
# validates the menu entry and the AppStream description, lints the manual
# page, installs into a scratch folder and validates the installed tree,
# builds the Debian package, checks its fields and contents, runs Debian's
# package checker on it, unpacks it and runs the unpacked program.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/check-package.sh <build-folder>}
# id=, version=, window_module= and print_module=, as the build filled them
# into the packaged files.
# shellcheck source=/dev/null
source "$build/packaging/package-facts"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "package check failed: $*" >&2
    exit 1
}

echo "== menu entry and AppStream description"
desktop-file-validate "$build/packaging/tallimo.desktop"
appstreamcli validate --no-net "$build/packaging/tallimo.metainfo.xml"
# Each screenshot the software centre shows is one the tools take into docs/.
while read -r shot; do
    [[ -f docs/$shot ]] || fail "the AppStream screenshot $shot is not in docs/"
done < <(grep -o 'screenshots/[^<]*\.png' "$build/packaging/tallimo.metainfo.xml" | sed 's|screenshots/||')
grep -q 'screenshots/compare-window\.png' "$build/packaging/tallimo.metainfo.xml" ||
    fail "the AppStream screenshots leave out the Compare window"

echo "== manual page"
# Both formatters that man(1) may use, at their strictest: any message fails.
lint=$(mandoc -T lint "$build/packaging/tallimo.1" 2>&1) || fail "mandoc: $lint"
[[ -z $lint ]] || fail "mandoc: $lint"
lint=$(groff -man -ww -z "$build/packaging/tallimo.1" 2>&1) || fail "groff: $lint"
[[ -z $lint ]] || fail "groff: $lint"

# The page the man command finds under a prefix: it renders without a warning,
# names the program's version and documents every option of --help.
check_manual_page() {
    local prefix=$1 program=$2 page rendered
    page=$(MANPATH="$prefix/share/man" man -w tallimo) || fail "man finds no tallimo page under $prefix"
    [[ $page == "$prefix/share/man/man1/tallimo.1.gz" ]] || fail "man found $page"
    rendered=$(MANPATH="$prefix/share/man" MANWIDTH=80 man --warnings tallimo 2>"$scratch/man.log") ||
        fail "man tallimo under $prefix"
    [[ ! -s $scratch/man.log ]] || fail "man tallimo warns: $(cat "$scratch/man.log")"
    local printed
    printed=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" "$program" --version)
    grep -qF "Tallimo ${printed#tallimo }" <<<"$rendered" ||
        fail "the manual page is not the one of $printed"
    local option
    for option in $(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" "$program" --help |
                    grep -E '^ +-' | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u); do
        grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$rendered" ||
            fail "the manual page does not describe $option"
    done
}

# The program under a prefix links QtCore as any Qt program does, and finds
# its window module there: Qt's own options are known only once the window
# module has started Qt Gui, and an unknown one is a usage error (status 2),
# where a missing module ends the program with status 1. The print module
# lies beside the window module, and only it links Qt Print Support, which
# the window loads when the user first prints. The modules go out as shared
# objects, not as programs.
check_program() {
    local prefix=$1 program=$2 status=0 mode module
    local libraries
    libraries=$(ldd "$program") || fail "ldd $program"
    grep -q 'libQt6Core\.so' <<<"$libraries" || fail "ldd $program lists no libQt6Core"
    for module in "$prefix/$window_module" "$prefix/$print_module"; do
        [[ -f $module ]] || fail "no module at $module"
        mode=$(stat -c %a "$module")
        [[ $mode == 644 ]] || fail "$module has mode $mode"
        readelf -d "$module" | grep -q 'BIND_NOW' || fail "$module is not linked with -z now"
    done
    [[ $(dirname "$window_module") == "$(dirname "$print_module")" ]] ||
        fail "the print module $print_module is not beside the window module $window_module"
    readelf -d "$prefix/$print_module" | grep -q 'NEEDED.*libQt6PrintSupport' ||
        fail "the print module does not link Qt Print Support"
    ! readelf -d "$prefix/$window_module" | grep -q 'NEEDED.*libQt6PrintSupport' ||
        fail "the window module links Qt Print Support, which every start would load"
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" "$program" --no-such-option 2>"$scratch/window.log" ||
        status=$?
    [[ $status -eq 2 ]] || fail "a usage error under $prefix ended with status $status: $(cat "$scratch/window.log")"
}

# The window's X11 class, as docks and task bars read it to tie a window to
# its menu entry: the program under a prefix, on a virtual X screen, prints
# the class of its main window (xprop's second WM_CLASS string).
window_class() {
    local program=$1
    XDG_RUNTIME_DIR="$scratch" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        bash -c '
            "$0" & program=$!
            window=
            for _ in $(seq 200); do
                window=$(xwininfo -root -tree | awk "/\"TLM1\\.3 - /{print \$1; exit}")
                [[ -n $window ]] && break
                sleep 0.1
            done
            [[ -n $window ]] && xprop -id "$window" WM_CLASS | sed -n "s/.*= \".*\", \"\(.*\)\"\$/\1/p"
            kill "$program"
            wait "$program" 2>/dev/null || true' "$program"
}

check_window_class() {
    local program=$1 entry=$2 wanted class
    wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [[ -n $wanted ]] || fail "$entry names no StartupWMClass"
    class=$(window_class "$program")
    [[ -n $class ]] || fail "no window of $program showed on the virtual X screen"
    [[ $class == "$wanted" ]] || fail "the window's X11 class is '$class', the menu entry's StartupWMClass '$wanted'"
}

echo "== cmake --install"
cmake --install "$build" --prefix "$scratch/install" >/dev/null
appstreamcli validate-tree --no-net "$scratch/install"
# The file type must be one that the desktop's MIME database compiles.
cp -r "$scratch/install/share/mime" "$scratch/mime"
XDG_DATA_DIRS="$scratch" update-mime-database "$scratch/mime"
grep -q '^50:application/x-tallimo-settings:\*\.tlm$' "$scratch/mime/globs2" ||
    fail "*.tlm is not in the compiled globs"
grep -q 'application/x-tallimo-settings' "$scratch/mime/magic" ||
    fail "the settings file's first line is not in the compiled magic"
check_manual_page "$scratch/install" "$scratch/install/bin/tallimo"
check_program "$scratch/install" "$scratch/install/bin/tallimo"
check_window_class "$scratch/install/bin/tallimo" "$scratch/install/share/applications/$id.desktop"
[[ -f $scratch/install/share/doc/tallimo/copyright ]] || fail "cmake --install leaves out the copyright file"
# The Debian changelog and the checker's overrides belong to the package alone.
for path in share/doc/tallimo/changelog.Debian.gz share/lintian; do
    [[ ! -e $scratch/install/$path ]] || fail "cmake --install installs $path"
done
readelf -d "$scratch/install/bin/tallimo" | grep -q 'BIND_NOW' ||
    fail "the installed program is not linked with -z now"

echo "== cpack -G DEB"
rm -f "$build"/tallimo_*.deb # a package of an earlier version
(cd "$build" && cpack -G DEB >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack"; }
package=$(ls "$build"/tallimo_*.deb)
[[ $(wc -w <<<"$package") -eq 1 ]] || fail "expected one package, found: $package"

info=$(dpkg-deb -I "$package")
echo "$info" | grep -E '^ (Package|Version|Depends|Recommends):'
for field in 'Package: tallimo' "Version: $version-1" 'Section: utils' 'Recommends: qt6-wayland, qt6-translations-l10n'; do
    grep -q "^ $field\$" <<<"$info" || fail "missing '$field'"
done
# A long description below the synopsis, which it does not repeat.
description=$(dpkg-deb -f "$package" Description)
synopsis=$(head -n 1 <<<"$description")
long=$(tail -n +2 <<<"$description" | sed 's/^ //')
[[ $(wc -l <<<"$long") -ge 3 ]] || fail "the long description is missing or short: $long"
! grep -qixF "$synopsis" <<<"$long" || fail "the long description repeats the synopsis"
grep -qF "compares settings files" <<<"$long" || fail "the long description does not name comparing offers"
depends=$(dpkg-deb -f "$package" Depends | tr ',' '\n' | awk '{print $1}')
for dependency in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins fonts-wine libc6 libstdc++6; do
    grep -qxF "$dependency" <<<"$depends" || fail "Depends lacks $dependency"
done

contents=$(dpkg-deb -c "$package" | awk '{print $6}')
expected=(./usr/bin/tallimo
          "./usr/$window_module"
          "./usr/$print_module"
          ./usr/share/man/man1/tallimo.1.gz
          ./usr/share/doc/tallimo/copyright
          ./usr/share/doc/tallimo/changelog.Debian.gz
          ./usr/share/lintian/overrides/tallimo
          "./usr/share/applications/$id.desktop"
          "./usr/share/metainfo/$id.metainfo.xml"
          "./usr/share/mime/packages/$id.xml"
          "./usr/share/icons/hicolor/scalable/apps/$id.svg")
for size in 16 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for path in "${expected[@]}"; do
    grep -qx -- "$path" <<<"$contents" || fail "the package lacks $path"
done
# Nothing of the build (tests, tools, static libraries) comes along.
unexpected=$(grep -vxF -e "./usr/$window_module" -e "./usr/$print_module" <<<"$contents" |
             grep -vE '/$|^\./usr/(bin/tallimo|share/(applications|metainfo|mime/packages|icons/hicolor|man/man1|doc/tallimo|lintian/overrides)/)' || true)
[[ -z $unexpected ]] || fail "unexpected files in the package: $unexpected"

# Every dependency names a package that apt can find and that fits.
apt-get install --simulate "$(realpath "$package")" >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log"; fail "apt cannot install the package"; }

echo "== lintian"
# Debian's package checker, at every level but the experimental one: any
# error, warning, info or pedantic tag fails. Two tags are overridden in the
# package (lintian-overrides), each with its reason: one asks a package of
# Debian's own archive to close its request-for-packaging bug, which a
# package made outside it has not got; one finds no fortified function in
# the program and its window module, which are compiled with fortification
# (checked here) but have no call left to check at run time.
# The binaries' hardening (BIND_NOW, fortified functions) and their stripping
# (.comment) come under the info tags.
for source in app/main.cpp app/window/window_main.cpp; do
    grep -q "_FORTIFY_SOURCE=2.*${source//./\\.}" "$build/compile_commands.json" ||
        fail "$source is not compiled with -D_FORTIFY_SOURCE=2"
done
status=0
tags=$(lintian --fail-on error,warning,info,pedantic --display-info --pedantic "$package" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$tags" || true
[[ $status -eq 0 ]] || fail "lintian found the tags above (status $status)"

echo "== dpkg -x and the unpacked program"
dpkg -x "$package" "$scratch/unpacked"
check_manual_page "$scratch/unpacked/usr" "$scratch/unpacked/usr/bin/tallimo"
readelf -d "$scratch/unpacked/usr/bin/tallimo" | grep -q 'BIND_NOW' ||
    fail "the packaged program is not linked with -z now"
# The package's own history is of the version it carries.
zcat "$scratch/unpacked/usr/share/doc/tallimo/changelog.Debian.gz" >"$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[[ $changelog_version == "$(dpkg-deb -f "$package" Version)" ]] ||
    fail "the changelog's last entry is $changelog_version"
printed=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" "$scratch/unpacked/usr/bin/tallimo" --version)
[[ $printed == "tallimo $version" ]] || fail "--version printed '$printed'"
check_program "$scratch/unpacked/usr" "$scratch/unpacked/usr/bin/tallimo"
echo "Package checks passed: $package"
