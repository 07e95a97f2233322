#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test twice:
# once as built, once under AddressSanitizer and UndefinedBehaviorSanitizer.
# Then runs each fuzzer for a minute from its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=$(nproc)

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLIMO_BUILD_TESTS=ON -DTALLIMO_BUILD_BENCH=ON
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLIMO_SANITIZE=ON -DTALLIMO_BUILD_TESTS=ON -DTALLIMO_BUILD_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# The fuzzers (clang, libFuzzer, sanitizers): a crash, a hang or a broken
# property fails the run and leaves the input in build-fuzz/crashes/. What
# they find new goes to build-fuzz/found/, never into the seed corpus.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLIMO_FUZZ=ON -DTALLIMO_BUILD_TESTS=OFF -DTALLIMO_BUILD_BENCH=OFF
cmake --build build-fuzz -j"$jobs" --target fuzzers
mkdir -p build-fuzz/crashes
for name in settings_file number_text edit_sequence; do
    mkdir -p build-fuzz/found/"$name"
    build-fuzz/fuzz/"$name"_fuzzer -max_total_time=60 -timeout=30 -print_final_stats=1 \
        -artifact_prefix=build-fuzz/crashes/"$name"- build-fuzz/found/"$name" fuzz/corpus/"$name"
done
