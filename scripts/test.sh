#!/usr/bin/env bash
# Builds everything from nothing and runs every test: the test preset in
# build-test/, then the sanitizer and fuzz presets (test-sanitizers.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
rm -rf build-test
cmake --workflow --preset test

# The whole suite again under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, then a short bounded run of each fuzz target.
scripts/test-sanitizers.sh
