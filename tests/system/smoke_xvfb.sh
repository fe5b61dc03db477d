#!/usr/bin/env bash
# Starts the program in a real X server and uses it as a person would:
# types the inputs, clicks a button, copies a result back, quits.
# Usage: smoke_xvfb.sh path/to/tesmar
set -euo pipefail
binary=$1

# shellcheck source=../support/xvfb_form1.sh
. "$(dirname "$0")/../support/xvfb_form1.sh"
# shellcheck source=../support/checks.sh
. "$(dirname "$0")/../support/checks.sh"
in_xvfb
start_form1 "$binary"

# Client-area pixel positions (96 DPI) of the controls used.
type_inputs 10 50
click_at 128 320      # Command3 バターワース
retry 10 box_shows 128 177 "225.2" || true
check Text3 "$(read_box 128 177)" "225.2"
check Text4 "$(read_box 144 280)" ".56"

click_at 372 108      # Command2 おわり
status=0
ended() { ! kill -0 "$pid" 2>/dev/null; }
if retry 10 ended; then
    wait "$pid" || status=$?
    pid=""
    check "exit status" "$status" "0"
else
    fail "still running 10 s after おわり"
fi

summary
