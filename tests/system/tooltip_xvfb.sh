#!/usr/bin/env bash
# Starts the program in a real X server, types 7 MHz and 50 Ω, and rests the
# pointer on a section button and then on a result box as a person would:
# each time a tooltip window (an override-redirect window) must appear, the
# button's large enough for its plot, and go again when the pointer leaves.
# Usage: tooltip_xvfb.sh path/to/tesmar path/to/window_image [PICTURES_DIR]
# With PICTURES_DIR, the two tooltip windows are saved there as
# tooltip-response.png and tooltip-values.png.
set -euo pipefail
binary=$1
window_image=$2
pictures=${3:-}

. "$(dirname "$0")/../support/xvfb_form1.sh"
. "$(dirname "$0")/../support/checks.sh"
in_xvfb
start_form1 "$binary"

# The viewable override-redirect windows, the kind Qt shows tooltips in, as
# "id width height" lines.
popups() {
    local id info
    for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        info=$(xwininfo -id "$id" 2>/dev/null) || continue
        grep -q 'Override Redirect State: yes' <<<"$info" || continue
        grep -q 'Map State: IsViewable' <<<"$info" || continue
        echo "$id $(sed -n 's/^ *Width: *//p' <<<"$info") $(sed -n 's/^ *Height: *//p' <<<"$info")"
    done
}
# Sets $tip to a popup whose size passes the test "$1" (on $w and $h).
popup_where() {
    local id w h
    while read -r id w h; do
        if eval "$1"; then tip="$id $w $h"; return 0; fi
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

# Rests the pointer at X Y as a person would: a popup whose size passes
# SIZE_TEST must appear (saved as PICTURE), and go once the pointer leaves.
# Usage: hover_shows WHAT X Y SIZE_TEST PICTURE
hover_shows() {
    tip=""
    xdotool mousemove --window "$window" "$2" "$3"
    retry 10 popup_where "$4" || true
    check "$1" "$([ -n "$tip" ] && echo shown || echo missing)" "shown"
    [ -z "$tip" ] || { echo "   window, width, height: $tip"; save_picture "$5"; }
    pointer_away
    retry 10 none_shown || true
    check "popups once the pointer has left" "$(popups | wc -l)" "0"
}

retry 30 type_into 76 60 7 || echo "Text1 never took the typed text"    # Text1
retry 30 type_into 192 60 50 || echo "Text2 never took the typed text"   # Text2
pointer_away
retry 10 none_shown || true
check "popups before any hover" "$(popups | wc -l)" "0"

# Command30, order 9 バターワース: the plot, at least 320 × 200 px and a frame.
hover_shows "response tooltip on Command30" 200 712 '[ "$w" -ge 320 ] && [ "$h" -ge 200 ]' tooltip-response.png

# Its values in the boxes, then Text53 (order 9, the first capacitor).
click_at 200 712
pointer_away
retry 10 none_shown || true
value=$(read_box 148 417)
check "Text53 holds a value" "$([ -n "$value" ] && echo yes || echo no)" "yes"
pointer_away
retry 10 none_shown || true
# Three lines of text: taller than one line, smaller than the plot.
hover_shows "values tooltip on Text53 ($value pF)" 148 417 \
    '[ "$h" -ge 30 ] && [ "$h" -lt 200 ] && [ "$w" -lt 320 ]' tooltip-values.png

summary
