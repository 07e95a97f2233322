#!/usr/bin/env bash
# Configures the project in a folder of its own, builds the translations and
# cleans the build: the .ts files in the source tree must come out whole,
# byte for byte. (Qt's tools make a .ts file that is missing at configure
# time a build output, which the build empties and clean deletes.)
#   ts_files_survive_clean.sh SOURCE_DIR TS_FILE...
set -euo pipefail
source_dir=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for ts in "$@"; do
    [[ -s $ts ]] || { echo "missing or empty before the build: $ts"; exit 1; }
    cp "$ts" "$work/$(basename "$ts").before"
done

cmake -S "$source_dir" -B "$work/build" -G Ninja -DTALLIMO_BUILD_TESTS=OFF -DTALLIMO_BUILD_BENCH=OFF \
      -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" --target tallimo_ui_texts_lrelease >"$work/build.log" 2>&1 ||
    { cat "$work/build.log"; exit 1; }
ls "$work/build/ui/texts/"*.qm >/dev/null || { echo "the build made no .qm file"; exit 1; }
cmake --build "$work/build" --target clean >"$work/clean.log" 2>&1 || { cat "$work/clean.log"; exit 1; }

status=0
for ts in "$@"; do
    if ! cmp -s "$ts" "$work/$(basename "$ts").before"; then
        echo "changed or removed by the build and clean: $ts"
        status=1
    fi
done
exit $status
