#!/bin/sh
# Renders the icon's PNG sizes from io.github.tesmar.Tesmar.svg with rsvg-convert
# (Debian package librsvg2-bin) and stores their rows unfiltered (unfilter-png.py,
# python3). The PNGs in icons/ are committed so that the build needs no SVG
# renderer: run this again after every change to the SVG.
#   packaging/render-icons.sh              rewrites packaging/icons/
#   packaging/render-icons.sh OUTPUT_DIR   writes OUTPUT_DIR/SIZExSIZE/ instead
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/icons}
for size in 48 128 256; do
    mkdir -p "$out/${size}x${size}"
    rsvg-convert --width="$size" --height="$size" --format=png \
        --output="$out/${size}x${size}/io.github.tesmar.Tesmar.png" \
        "$here/io.github.tesmar.Tesmar.svg"
    python3 "$here/unfilter-png.py" "$out/${size}x${size}/io.github.tesmar.Tesmar.png"
done
