#!/usr/bin/env bash
# A copy of the installed program in another folder, and a hard link to it,
# answer --report --json and open the window: they find the window module
# where the build installs it. `cmake --install` writes into a mount
# namespace of the test's own, where the prefix is an overlay whose changes
# land in a temporary folder, so nothing of the install reaches the machine.
#   installed_copy_test.sh BUILD-FOLDER PREFIX INSTALLED-PROGRAM INSTALLED-MODULE
set -euo pipefail
build=$1 prefix=$2 installed=$3 module=$4
skipped=77

if [[ ${TALLIMO_IN_OWN_MOUNTS:-} != 1 ]]; then
    isolate=(unshare --mount --propagation private)
    if [[ $(id -u) -ne 0 ]]; then
        isolate=(unshare --user --map-root-user --mount --propagation private)
    fi
    if ! "${isolate[@]}" true 2>/dev/null; then
        echo "skipped: this system gives the test no mount namespace of its own" >&2
        exit "$skipped"
    fi
    exec "${isolate[@]}" env TALLIMO_IN_OWN_MOUNTS=1 "$0" "$@"
fi

fail() {
    echo "installed copy test failed: $*" >&2
    exit 1
}

# Whether the machine itself holds a window module where the copies look.
module_on_machine=false
[[ -e $module ]] && module_on_machine=true

scratch=$(mktemp -d)
mounted=false
clean_up() {
    if $mounted; then
        umount --lazy "$prefix"
    fi
    rm -rf "$scratch"
}
trap clean_up EXIT
mkdir -p "$scratch"/{changes,work,copy,runtime}
chmod 700 "$scratch/runtime"
if ! mount -t overlay overlay -o "lowerdir=$prefix,upperdir=$scratch/changes,workdir=$scratch/work" "$prefix" 2>/dev/null; then
    echo "skipped: cannot lay an overlay over $prefix" >&2
    exit "$skipped"
fi
mounted=true
cmake --install "$build" >/dev/null
[[ -f $module ]] || fail "cmake --install put no window module at $module"

# Two folders down from the prefix: the window's folder relative to the
# program is not there.
cp "$installed" "$scratch/copy/tallimo"
mkdir -p "$prefix/hard/link"
ln "$installed" "$prefix/hard/link/tallimo"

# Status and standard error of the window, which is still up after 3 s.
open_window() {
    local status=0
    env XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen timeout 3 "$1" 2>"$scratch/err" || status=$?
    echo "$status $(cat "$scratch/err")"
}

for program in "$scratch/copy/tallimo" "$prefix/hard/link/tallimo"; do
    report=$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
             XDG_RUNTIME_DIR="$scratch/runtime" "$program" --report --json) || fail "$program --report --json"
    grep -qF '"pay-week": "1400"' <<<"$report" || fail "$program --report --json printed: $report"
    window=$(open_window "$program")
    [[ $window == "124 " ]] || fail "$program did not keep its window open: status and messages $window"
done

# Without the install the copy has no window: the one it opened was the
# installed one.
umount --lazy "$prefix"
mounted=false
if ! $module_on_machine; then
    window=$(open_window "$scratch/copy/tallimo")
    [[ $window == "1 tallimo: cannot load the window ("* ]] || fail "the copy without the install: $window"
fi
echo "The copy and the hard link of the installed program open their window"
