#!/usr/bin/env bash
# Builds the program (the release preset, in build-release/) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
exec build-release/tesmar
