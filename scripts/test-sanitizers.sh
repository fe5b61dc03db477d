#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (LeakSanitizer included) and runs the whole test suite there; then builds
# the libFuzzer targets with clang and runs each one for a few seconds.
# Usage: test-sanitizers.sh [build-dir]   (default: build-sanitize; the fuzz
# targets go to <build-dir>-fuzz). A longer fuzz session: configure the fuzz
# build with -DTESMAR_FUZZ_SECONDS=600 and run ctest -L fuzz there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
root=$PWD
build=${1:-build-sanitize}
fuzz_build=$build-fuzz
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

echo "== sanitizer build ($build)"
rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$sanitize"
cmake --build "$build" -j2
(cd "$build" && ctest --output-on-failure --timeout 900)

echo "== fuzz targets ($fuzz_build)"
rm -rf "$fuzz_build"
CXX=clang++ cmake -S . -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESMAR_FUZZ=ON
cmake --build "$fuzz_build" -j2 --target fuzz_parse fuzz_format fuzz_design
(cd "$fuzz_build" && ctest --output-on-failure -L fuzz)
