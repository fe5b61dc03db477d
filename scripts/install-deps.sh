#!/usr/bin/env bash
# Installs the Debian packages that building and running need, when any of
# them is missing; with --package, those that building the Debian package
# needs too; with --tests, those that the tests need too (the package's among
# them); with --bench, those that the benchmarks (bench/) need too; with
# other arguments, those packages instead. Run as root. The project's lists
# of packages live here alone: the other scripts call this one.
set -euo pipefail
# qt6-translations-l10n: Qt's own texts (a text box's context menu) in Japanese.
build_packages=(cmake ninja-build g++ qt6-base-dev fonts-horai-umefont qt6-translations-l10n)
# dpkg-shlibdeps (in dpkg-dev) and file work out the package's dependencies.
package_packages=(dpkg-dev file)
test_packages=(xvfb xauth xdotool xclip desktop-file-utils appstream librsvg2-bin x11-utils
    clang libclang-rt-dev llvm clang-format locales python3 qt6ct lintian weston qt6-wayland ngspice)
# Xvfb, and first_frame's X libraries (libxdamage-dev brings libxfixes-dev).
bench_packages=(xvfb libx11-dev libxdamage-dev)
packages=("${build_packages[@]}")
if [ "${1:-}" = --package ]; then
    packages+=("${package_packages[@]}")
elif [ "${1:-}" = --tests ]; then
    packages+=("${package_packages[@]}" "${test_packages[@]}")
elif [ "${1:-}" = --bench ]; then
    packages+=("${bench_packages[@]}")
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
