#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test twice:
# once as built, once under AddressSanitizer and UndefinedBehaviorSanitizer.
# Between the two it builds and checks the Debian package.
# Then runs each fuzzer for a minute from its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
scripts/generate-locales.sh

jobs=$(nproc)

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLIMO_BUILD_TESTS=ON -DTALLIMO_BUILD_BENCH=ON
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"
# The menu entry, the AppStream description, the file type and the Debian
# package, checked with the desktop's own tools.
scripts/check-package.sh build-test

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLIMO_SANITIZE=ON -DTALLIMO_BUILD_TESTS=ON -DTALLIMO_BUILD_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# The fuzzers (clang, libFuzzer, sanitizers), side by side for a minute each
# from their seed corpora: a crash, a hang or a broken property fails the
# run and leaves the input in build-fuzz/crashes/. What they find new goes to
# build-fuzz/found/, never into the seed corpus.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLIMO_FUZZ=ON -DTALLIMO_BUILD_TESTS=OFF -DTALLIMO_BUILD_BENCH=OFF
cmake --build build-fuzz -j"$jobs" --target fuzzers
mkdir -p build-fuzz/crashes
fuzzers=(settings_file number_text edit_sequence)
pids=()
for name in "${fuzzers[@]}"; do
    mkdir -p build-fuzz/found/"$name"
    build-fuzz/fuzz/"$name"_fuzzer -max_total_time=60 -timeout=30 -print_final_stats=1 \
        -artifact_prefix=build-fuzz/crashes/"$name"- build-fuzz/found/"$name" fuzz/corpus/"$name" \
        >build-fuzz/"$name".log 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!fuzzers[@]}"; do
    name=${fuzzers[$i]}
    if wait "${pids[$i]}"; then
        echo "$name fuzzer: $(grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' build-fuzz/"$name".log | tr -s ' \n' ' ')"
    else
        echo "$name fuzzer FAILED:"
        tail -n 60 build-fuzz/"$name".log
        failed=1
    fi
done
exit "$failed"
