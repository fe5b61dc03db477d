#!/usr/bin/env bash
# Builds the Debian package from a built tree, checks what it holds and
# declares, unpacks it into a scratch root and runs the real-window smoke test
# against the unpacked program.
# Usage: package_deb.sh path/to/cpack path/to/build-dir
set -euo pipefail
# The package's texts hold Japanese (the manual page, the menu entry): man,
# lintian and the validators read them in a UTF-8 locale, whatever locale the
# machine has or lacks. Every Debian system has C.UTF-8 (libc-bin).
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
cpack=$1
build=$2
app=io.github.tesmar.Tesmar

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" > "$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack"
    exit 1
fi
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { cat "$work/cpack.log"; echo "FAIL: cpack made ${debs[*]}"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

# shellcheck source=../support/checks.sh
. "$here/../support/checks.sh"

# What the package holds: every listed file, as root, executable where it must be,
# and nothing outside /usr.
dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }' > "$work/contents"
expect_entry() {
    if grep -qxF -- "$1 root/root ./$2" "$work/contents"; then pass "$2"; else fail "no '$1 root/root ./$2' in the package"; fi
}
expect_entry -rwxr-xr-x usr/bin/tesmar
expect_entry -rw-r--r-- usr/share/applications/$app.desktop
expect_entry -rw-r--r-- usr/share/metainfo/$app.metainfo.xml
expect_entry -rw-r--r-- usr/share/icons/hicolor/scalable/apps/$app.svg
for size in 48 128 256; do
    expect_entry -rw-r--r-- "usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
done
expect_entry -rw-r--r-- usr/share/doc/tesmar/copyright
expect_entry -rw-r--r-- usr/share/doc/tesmar/changelog.Debian.gz
expect_entry -rw-r--r-- usr/share/man/man1/tesmar.1.gz
outside=$(awk '$3 != "./" && $3 !~ /^\.\/usr\// { print $3 }' "$work/contents")
if [ -z "$outside" ]; then pass "every path under /usr"; else fail "paths outside /usr: $outside"; fi

# What it declares.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tesmar ] && pass "Package: tesmar" || fail "Package: '$(field Package)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] && pass "Architecture: $(field Architecture)" || fail "Architecture: '$(field Architecture)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] && pass "Maintainer: $(field Maintainer)" || fail "Maintainer: '$(field Maintainer)'"
depends=$(field Depends)
# The font and Qt's translation are named by hand; the Qt libraries only by
# dpkg-shlibdeps, under the names of the packages that hold them here
# (Debian 13's 64-bit time transition renamed libqt6core6 to libqt6core6t64).
library_package() { dpkg-query -S "*/$1" | sed -n '1s/:.*//p'; }
qt_packages=()
for library in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6; do
    qt_packages+=("$(library_package "$library")")
    [ -n "${qt_packages[-1]}" ] || fail "no installed package holds $library"
done
for dep in "fonts-horai-umefont | fonts-ipafont-gothic" qt6-translations-l10n "${qt_packages[@]}" libc6 libstdc++6; do
    if [[ ", $depends," == *", $dep "* || ", $depends," == *", $dep,"* ]]; then pass "Depends on $dep"; else fail "Depends: '$depends' lacks $dep"; fi
done
recommends=$(field Recommends)
[ "$recommends" = qt6-wayland ] && pass "Recommends: qt6-wayland" || fail "Recommends: '$recommends'"

# Debian's own checks: any error or warning fails.
if lintian --fail-on error,warning --pedantic --info "$deb" > "$work/lintian.log" 2>&1; then
    pass "lintian: $(grep -cE '^[EW]: ' "$work/lintian.log") errors and warnings"
else
    fail "lintian: $(grep -E '^[EWX]: ' "$work/lintian.log" || cat "$work/lintian.log")"
fi

# The unpacked files as a desktop would read them.
root=$work/root
dpkg -x "$deb" "$root"
if out=$(desktop-file-validate "$root/usr/share/applications/$app.desktop" 2>&1) && [ -z "$out" ]; then
    pass "desktop-file-validate"
else
    fail "desktop-file-validate: $out"
fi
# validate-tree also checks that the metainfo's launchable names an installed .desktop file.
if out=$("$here/appstream_validate.sh" validate-tree "$root" 2>&1); then pass "appstreamcli validate-tree"; else fail "appstreamcli validate-tree: $out"; fi
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root/usr/share/applications/$app.desktop")
[ -n "$exec_name" ] && [ -x "$root/usr/bin/$exec_name" ] && pass "Exec=$exec_name is usr/bin/$exec_name" || fail "Exec='$exec_name' is no program in usr/bin"
icon_name=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/$app.desktop")
[ -f "$root/usr/share/icons/hicolor/256x256/apps/$icon_name.png" ] && pass "Icon=$icon_name is installed" || fail "Icon='$icon_name' is not installed"
# The licence as Debian reads it, and the manual page as man shows it.
grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$root/usr/share/doc/tesmar/copyright" &&
    grep -qx 'License: Expat' "$root/usr/share/doc/tesmar/copyright" && pass "copyright: machine-readable, Expat" ||
    fail "copyright is not the machine-readable Expat licence"
if page=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/tesmar.1.gz" 2>&1) && [[ "$page" == *"takes no options"* ]] &&
    [[ "$page" != *warning* ]]; then
    pass "man tesmar"
else
    fail "man tesmar: $page"
fi
# How to quit reads as a sentence with or without a UTF-8 locale, which
# the Japanese label needs.
for locale in C.UTF-8 C; do
    page=$(LC_ALL=$locale MANWIDTH=80 man -l "$root/usr/share/man/man1/tesmar.1.gz" 2>&1 | tr -s ' \n' '  ')
    if [[ "$page" == *'The quit button, labelled '*'("end"), closes the program; so does closing the window.'* ]]; then
        pass "man tesmar under LC_ALL=$locale: how to quit"
    else
        fail "man tesmar under LC_ALL=$locale: no sentence on how to quit: $page"
    fi
done
# A run path would let the program pick up libraries from the build tree.
if readelf -d "$root/usr/bin/tesmar" | grep -qE '\((RPATH|RUNPATH)\)'; then fail "usr/bin/tesmar has a run path"; else pass "no run path"; fi

# The unpacked program, started and used.
if "$here/../system/smoke_xvfb.sh" "$root/usr/bin/tesmar"; then pass "smoke test of usr/bin/tesmar"; else fail "smoke test of usr/bin/tesmar"; fi

summary
