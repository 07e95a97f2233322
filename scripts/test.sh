#!/usr/bin/env bash
# Installs what is missing, then runs the three workflows of CMakePresets.json:
#   test      builds everything and runs every test, the package checks among
#             them (the menu entry, the AppStream description, the file type
#             and the Debian package, checked with the desktop's own tools);
#   sanitize  runs every test again under AddressSanitizer and
#             UndefinedBehaviorSanitizer;
#   fuzz      runs each fuzzer for a minute from its seed corpus, side by side.
# Each one alone: cmake --workflow --preset <name>.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
scripts/generate-locales.sh

CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
CTEST_PARALLEL_LEVEL=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL

for workflow in test sanitize fuzz; do
    cmake --workflow --preset "$workflow"
done
