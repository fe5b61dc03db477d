#!/usr/bin/env bash
# Installs the Debian 12 packages that building and running need, when any of
# them is missing; with --tests, those that the tests need too; with other
# arguments, those packages instead. Run as root.
set -euo pipefail
build_packages=(cmake ninja-build g++ qt6-base-dev fonts-ipafont-gothic)
test_packages=(xvfb xauth xdotool xclip desktop-file-utils appstream librsvg2-bin x11-utils dpkg-dev file
    clang libclang-rt-14-dev llvm locales python3 qt6ct lintian weston qt6-wayland)
packages=("${build_packages[@]}")
if [ "${1:-}" = --tests ]; then
    packages+=("${test_packages[@]}")
elif [ $# -gt 0 ]; then
    packages=("$@")
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
