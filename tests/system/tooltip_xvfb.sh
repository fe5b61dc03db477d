#!/usr/bin/env bash
# Starts the program in a real X server, types 7 MHz and 50 Ω, and rests the
# pointer on a section button and then on two result boxes as a person would:
# each time a tooltip window (an override-redirect window) must appear, the
# button's large enough for its plot, and go again when the pointer leaves.
# Usage: tooltip_xvfb.sh path/to/tesmar path/to/window_image [PICTURES_DIR]
# With PICTURES_DIR, the tooltip windows are saved there as
# tooltip-response.png, tooltip-values.png (a capacitor's) and
# tooltip-inductor.png.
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

# Tooltips show in popups (override-redirect windows, tests/support/xvfb_form1.sh).
# within VALUE MIN MAX: MIN <= VALUE <= MAX; "-" for no bound.
within() { { [ "$2" = - ] || [ "$1" -ge "$2" ]; } && { [ "$3" = - ] || [ "$1" -le "$3" ]; }; }
# popup_sized MIN_WIDTH MAX_WIDTH MIN_HEIGHT MAX_HEIGHT: sets $tip to a popup
# of a size within those bounds (pixels, "-" for none).
popup_sized() {
    local id w h
    while read -r id w h; do
        if within "$w" "$1" "$2" && within "$h" "$3" "$4"; then tip="$id $w $h"; return 0; fi
    done < <(popups)
    return 1
}
none_shown() { [ -z "$(popups)" ]; }
# Onto the title, Label1, which has no tooltip. Not off the window: with no
# window manager the X focus follows the pointer to the root window, and Qt
# shows no tooltips for a window that is not active.
pointer_away() { xdotool mousemove --window "$window" 700 30; }
save_picture() {
    [ -z "$pictures" ] || "$window_image" grab "${tip%% *}" "$pictures/$1"
}

# Rests the pointer at X Y as a person would: a popup of a size within the
# bounds (as popup_sized) must appear (saved as PICTURE), and go once the
# pointer leaves.
# Usage: hover_shows WHAT X Y MIN_WIDTH MAX_WIDTH MIN_HEIGHT MAX_HEIGHT PICTURE
hover_shows() {
    tip=""
    xdotool mousemove --window "$window" "$2" "$3"
    retry 10 popup_sized "$4" "$5" "$6" "$7" || true
    check "$1" "$([ -n "$tip" ] && echo shown || echo missing)" "shown"
    [ -z "$tip" ] || { echo "   window, width, height: $tip"; save_picture "$8"; }
    pointer_away
    retry 10 none_shown || true
    check "popups once the pointer has left" "$(popups | wc -l)" "0"
}

type_inputs 7 50
pointer_away
retry 10 none_shown || true
check "popups before any hover" "$(popups | wc -l)" "0"

# Command30, order 9 バターワース: the plot, at least 320 × 200 px and a frame.
hover_shows "response tooltip on Command30" 200 712 320 - 200 - tooltip-response.png

# Its values in the boxes, then Text53 (order 9, the first capacitor).
click_at 200 712
pointer_away
retry 10 none_shown || true
value=$(read_box 148 417)
check "Text53 holds a value" "$([ -n "$value" ] && echo yes || echo no)" "yes"
pointer_away
retry 10 none_shown || true
# Lines of text, taller than one line: the value, the nearest E12 and E24
# values, then the parts to build it with and their stress.
hover_shows "values tooltip on Text53 ($value pF)" 148 417 - - 30 - tooltip-values.png
# An inductor of the same ladder, Text62: its winding.
pointer_away
retry 10 none_shown || true
hover_shows "values tooltip on Text62 (an inductor)" 144 521 - - 30 - tooltip-inductor.png

summary
