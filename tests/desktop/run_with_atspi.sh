#!/usr/bin/env bash
# Runs the AT-SPI client test on a session bus of its own (which starts the
# accessibility bus on demand) and a virtual X screen; both end with it.
# The system Python holds the AT-SPI client (python3-pyatspi).
#   run_with_atspi.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS \
    dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    /usr/bin/python3 "$here/atspi_test.py" "$1"
