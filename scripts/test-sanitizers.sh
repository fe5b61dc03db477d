#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (LeakSanitizer included) and runs the whole test suite there (the sanitize
# preset, in build-sanitize/); then builds the libFuzzer targets with clang
# and runs each one for a few seconds (the fuzz preset, in build-fuzz/). The
# flags and the sanitizers' options are the presets' (CMakePresets.json).
# A longer fuzz session: cmake --preset fuzz -DTESMAR_FUZZ_SECONDS=600, then
# cmake --build --preset fuzz and ctest --preset fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests

echo "== sanitizer build (build-sanitize)"
rm -rf build-sanitize
cmake --workflow --preset sanitize

echo "== fuzz targets (build-fuzz)"
rm -rf build-fuzz
cmake --workflow --preset fuzz
