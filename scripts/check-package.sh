#!/usr/bin/env bash
# Checks what Tallimo puts on a desktop, from a configured and built folder:
#   scripts/check-package.sh <build-folder>
# validates the menu entry and the AppStream description, installs into a
# scratch folder and validates the installed tree, builds the Debian package,
# checks its fields and contents, unpacks it and runs the unpacked program.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/check-package.sh <build-folder>}
id=example.tallimo.Tallimo
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "package check failed: $*" >&2
    exit 1
}

echo "== menu entry and AppStream description"
desktop-file-validate "packaging/$id.desktop"
appstreamcli validate --no-net "packaging/$id.metainfo.xml"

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

echo "== cpack -G DEB"
rm -f "$build"/tallimo_*.deb # a package of an earlier version
(cd "$build" && cpack -G DEB >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack"; }
package=$(ls "$build"/tallimo_*.deb)
[[ $(wc -w <<<"$package") -eq 1 ]] || fail "expected one package, found: $package"

info=$(dpkg-deb -I "$package")
echo "$info" | grep -E '^ (Package|Version|Depends|Recommends):'
for field in 'Package: tallimo' 'Version: 1.3-1' 'Section: utils'; do
    grep -q "^ $field\$" <<<"$info" || fail "missing '$field'"
done
depends=$(dpkg-deb -f "$package" Depends | tr ',' '\n' | awk '{print $1}')
for dependency in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-wine libc6 libstdc++6; do
    grep -qxF "$dependency" <<<"$depends" || fail "Depends lacks $dependency"
done
recommends=$(dpkg-deb -f "$package" Recommends | tr ',' '\n' | awk '{print $1}')
grep -qxF qt6-wayland <<<"$recommends" || fail "Recommends lacks qt6-wayland"

contents=$(dpkg-deb -c "$package" | awk '{print $6}')
expected=(./usr/bin/tallimo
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
unexpected=$(grep -vE '/$|^\./usr/(bin/tallimo|share/(applications|metainfo|mime/packages|icons/hicolor)/)' <<<"$contents" || true)
[[ -z $unexpected ]] || fail "unexpected files in the package: $unexpected"

# Every dependency names a package that apt can find and that fits.
apt-get install --simulate "$(realpath "$package")" >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log"; fail "apt cannot install the package"; }

echo "== dpkg -x and the unpacked program"
dpkg -x "$package" "$scratch/unpacked"
version=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" "$scratch/unpacked/usr/bin/tallimo" --version)
[[ $version == "tallimo 1.3" ]] || fail "--version printed '$version'"
status=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" "$scratch/unpacked/usr/bin/tallimo" --no-such-option \
    2>/dev/null || status=$?
[[ $status -eq 2 ]] || fail "a usage error ended with status $status"
echo "Package checks passed: $package"
