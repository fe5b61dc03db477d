#!/usr/bin/env bash
# Installs a built tree into a scratch prefix, as `cmake --install` does for a
# user who installs from the build tree, and compares the installed files with
# the layout desktops look up: everything under the prefix, nothing else.
# Usage: install_prefix.sh path/to/cmake path/to/build-dir
set -euo pipefail
cmake=$1
build=$2
app=io.github.tesmar.Tesmar

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; exit 1; }
(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) > "$work/installed"
LC_ALL=C sort > "$work/expected" <<LIST
bin/tesmar
share/applications/$app.desktop
share/icons/hicolor/128x128/apps/$app.png
share/icons/hicolor/256x256/apps/$app.png
share/icons/hicolor/48x48/apps/$app.png
share/icons/hicolor/scalable/apps/$app.svg
share/metainfo/$app.metainfo.xml
share/doc/tesmar/copyright
share/man/man1/tesmar.1.gz
LIST
if diff -u "$work/expected" "$work/installed"; then
    echo "ok: the installed files"
else
    echo "FAIL: the installed files differ from the list above (- expected, + installed)"
    exit 1
fi
[ -x "$prefix/bin/tesmar" ] || { echo "FAIL: bin/tesmar is not executable"; exit 1; }
echo "ok: bin/tesmar is executable"
