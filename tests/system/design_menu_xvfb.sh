#!/usr/bin/env bash
# Starts the program in a real X server and opens a section button's context
# menu as a person would: Tab onto Command1, the menu key, Down and Enter
# choose the first item, and the netlist reads back from the clipboard with
# xclip; the right button on Command3 does the same. With the inputs
# cleared, the same keys copy nothing and open no warning box; no box is
# written.
# Usage: design_menu_xvfb.sh path/to/tesmar path/to/window_image [PICTURES_DIR]
# With PICTURES_DIR, the menu of Command14 is saved there as design-menu.png.
set -euo pipefail
binary=$1
window_image=$2
pictures=${3:-}

# shellcheck source=../support/xvfb_form1.sh
. "$(dirname "$0")/../support/xvfb_form1.sh"
# shellcheck source=../support/checks.sh
. "$(dirname "$0")/../support/checks.sh"
in_xvfb
start_form1 "$binary"

sentinel="held before the menu"
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
set_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard >/dev/null
    retry 5 clipboard_is "$1"
}
menu_shown() { [ -n "$(popups)" ]; }
menu_gone() { [ -z "$(popups)" ]; }
# Focus on Command1 without pressing it: into Text2, then Tab. With no
# window manager the keyboard follows the pointer, which stays on the window.
focus_command1() {
    click_at 192 60
    xdotool key --window "$window" Tab
}
first_line_is() { [ "$(clipboard | head -n 1)" = "$1" ]; }

type_inputs 10 50
# A text of our own in Text3, which a Click of Command1 or Command3 writes.
type_box Text3 128 177 x

# The menu key on the focused Command1 (order 2 定Ｋ), then the first item.
set_clipboard "$sentinel" || true
focus_command1
xdotool key Menu
retry 10 menu_shown || true
check "menu after the menu key" "$(menu_shown && echo shown || echo missing)" "shown"
xdotool key Down Return
title="Tesmar: 2nd-order constant-K LC high-pass, 10 MHz, 50 ohm"
retry 10 first_line_is "$title" || true
copied=$(clipboard)
check "netlist title" "$(head -n 1 <<<"$copied")" "$title"
check "netlist sweep" "$(grep '^\.ac' <<<"$copied")" ".ac dec 100 1meg 100meg"
check "netlist capacitor" "$(grep '^C1 ' <<<"$copied")" "C1 in out 318.471p"
retry 10 menu_gone || true
check "menu closed" "$(popups | wc -l)" "0"

# The right button on Command3 (order 2 バターワース), then the first item.
set_clipboard "$sentinel" || true
xdotool mousemove --window "$window" 128 320 click 3
retry 10 menu_shown || true
xdotool key Down Return
title="Tesmar: 2nd-order Butterworth LC high-pass, 10 MHz, 50 ohm"
retry 10 first_line_is "$title" || true
check "netlist after the right button" "$(clipboard | head -n 1)" "$title"
retry 10 menu_gone || true

if [ -n "$pictures" ]; then
    xdotool mousemove --window "$window" 968 312 click 3 # Command14, order 5 バターワース
    retry 10 menu_shown || true
    sleep 0.5
    "$window_image" grab "$(popups | awk 'NR == 1 { print $1 }')" "$pictures/design-menu.png"
    xdotool key Escape
    retry 10 menu_gone || true
fi

# Text1 cleared: the items are disabled, Enter on them copies nothing.
click_at 76 60
xdotool key --window "$window" ctrl+a BackSpace
set_clipboard "$sentinel" || true
focus_command1
xdotool key Menu
retry 10 menu_shown || true
check "menu with the inputs refused" "$(menu_shown && echo shown || echo missing)" "shown"
xdotool key Down Return Down Down Return
sleep 0.5
xdotool key Escape
retry 10 menu_gone || true
check "clipboard with the inputs refused" "$(clipboard)" "$sentinel"
check "warning boxes" "$(xdotool search --onlyvisible --name '^Tesmar$' 2>/dev/null | wc -l)" "0"
check "Text3 untouched" "$(read_box 128 177)" "x"

summary
