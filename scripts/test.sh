#!/usr/bin/env bash
# Builds everything from nothing and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
rm -rf build-test
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-test
cd build-test
ctest --output-on-failure --timeout 300

# The whole suite again under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, then a short bounded run of each fuzz target.
cd ..
scripts/test-sanitizers.sh
