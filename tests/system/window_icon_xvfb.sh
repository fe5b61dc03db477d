#!/usr/bin/env bash
# Starts the program in a real X server and checks what a desktop uses to show
# and match its window: the icon on the window (_NET_WM_ICON) and the window
# class, which the .desktop file names in StartupWMClass.
# Usage: window_icon_xvfb.sh path/to/tesmar path/to/app.desktop icon-size
set -euo pipefail
binary=$1
desktop_file=$2
size=$3

# shellcheck source=../support/xvfb_form1.sh
. "$(dirname "$0")/../support/xvfb_form1.sh"
# shellcheck source=../support/checks.sh
. "$(dirname "$0")/../support/checks.sh"
in_xvfb
start_form1 "$binary"

# _NET_WM_ICON is width, height, then width x height ARGB pixels; -len lifts
# xprop's default cut of long properties.
read_icon() {
    icon=$(xprop -len 100000000 -id "$window" -notype 32c _NET_WM_ICON | sed -n 's/^_NET_WM_ICON = //p' | tr -d ' ')
    [ -n "$icon" ]
}
icon=""
retry 10 read_icon || true
IFS=, read -r -a values <<< "$icon"
check "icon size" "$([ ${#values[@]} -ge 2 ] && echo "${values[0]}x${values[1]}" || echo "no icon")" "${size}x${size}"
check "icon values" "${#values[@]}" "$((2 + size * size))"
opaque=0
for v in "${values[@]:2}"; do [ "$v" -ge 4278190080 ] && opaque=$((opaque + 1)); done
# The rounded square covers most of the picture; an icon of nothing is all transparent.
if [ "$opaque" -gt $((size * size / 2)) ]; then pass "$opaque opaque pixels"; else fail "only $opaque opaque pixels"; fi

wm_class=$(xprop -id "$window" -notype WM_CLASS | sed -n 's/^WM_CLASS = "\(.*\)", "\(.*\)"$/\2/p')
check "StartupWMClass" "$(sed -n 's/^StartupWMClass=//p' "$desktop_file")" "${wm_class:-(no WM_CLASS)}"

summary
