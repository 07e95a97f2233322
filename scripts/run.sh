#!/usr/bin/env bash
# Installs what is missing, builds Tallimo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLIMO_BUILD_TESTS=OFF -DTALLIMO_BUILD_BENCH=OFF
cmake --build build --target tallimo
exec build/app/tallimo "$@"
