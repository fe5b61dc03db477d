#!/usr/bin/env bash
# Starts the program in a real X server and uses it as a person would:
# types the inputs, clicks a button, copies a result back, quits.
# Usage: smoke_xvfb.sh path/to/tesmar
set -euo pipefail
binary=$1

. "$(dirname "$0")/xvfb_form1.sh"
in_xvfb "$0" "$@"
start_form1 "$binary"
sleep 0.3

# Client-area pixel positions (96 DPI) of the controls used.
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.15; }
type_into() { click_at "$1" "$2"; xdotool key --window "$window" ctrl+a; xdotool type --delay 20 "$3"; sleep 0.1; }
read_box() {
    printf '' | xclip -selection clipboard
    click_at "$1" "$2"
    xdotool key ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard
}

type_into 76 60 10    # Text1
type_into 192 60 50   # Text2
click_at 128 320      # Command3 バターワース

failures=0
check() {
    if [ "$2" = "$3" ]; then echo "ok: $1 = $3"; else echo "FAIL: $1 = '$2', expected '$3'"; failures=$((failures + 1)); fi
}
check Text3 "$(read_box 128 177)" "225.2"
check Text4 "$(read_box 144 280)" ".56"

click_at 372 108      # Command2 おわり
status=0
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
    echo "FAIL: still running after おわり"
    failures=$((failures + 1))
else
    wait $pid || status=$?
    check "exit status" "$status" "0"
fi
trap - EXIT

echo "$(( 4 - failures )) passed, $failures failed"
[ "$failures" -eq 0 ]
