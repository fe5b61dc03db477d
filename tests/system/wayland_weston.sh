#!/usr/bin/env bash
# Runs the program as a native Wayland client under weston, in a private
# XDG_RUNTIME_DIR: on the headless backend it must map a window titled Form1
# with the program's app id whose client area shows, pixel for pixel, what its
# X11 window shows at start; on weston's X11 backend, whose seat takes input
# (the headless one has none), おわり pressed from the keyboard must end it
# with status 0 and take its window off the output. Nothing on stderr in
# either run.
# Usage: wayland_weston.sh path/to/tesmar path/to/window_image
set -euo pipefail
binary=$1
image=$2
app_id=io.github.tesmar.Tesmar

# shellcheck source=../support/xvfb_form1.sh
. "$(dirname "$0")/../support/xvfb_form1.sh"
# shellcheck source=../support/checks.sh
. "$(dirname "$0")/../support/checks.sh"
in_xvfb

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
weston_cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    xvfb_cleanup
    rm -rf "$work"
}
trap weston_cleanup EXIT

# The X11 window at start, the reference.
start_form1 "$binary"
sleep 0.5
"$image" grab "$window" "$work/x11.png"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

# start_weston NAME BACKEND [OPTION...]: a compositor on socket NAME that logs
# every protocol message to $work/NAME.log.
start_weston() {
    local name=$1 backend=$2
    shift 2
    weston --backend="$backend" --use-pixman --width=1600 --height=1000 --socket="$name" --idle-time=0 \
        --log="$work/$name.log" --logger-scopes=log,proto "$@" > "$work/$name.out" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$name" ] && return 0; sleep 0.1; done
    cat "$work/$name.out" "$work/$name.log"
    echo "FAIL: weston $backend did not start"
    exit 1
}

# start_client NAME: the program on compositor NAME; sets $client once its
# toplevel has been configured and drawn.
start_client() {
    # Under the sanitizers: Mesa's driver, which Qt's EGL set-up loads, has no
    # frame pointers; only the full unwinder reaches the EGL frames that the
    # leak suppressions name.
    # In a UTF-8 locale, as on a desktop: Qt 6.8 warns on stderr in the C locale.
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0 LC_ALL=C.UTF-8 \
        WAYLAND_DISPLAY=$1 QT_QPA_PLATFORM=wayland "$binary" 2> "$work/$1.err" &
    client=$!
    pids+=("$client")
    for _ in $(seq 100); do grep -q 'set_window_geometry' "$work/$1.log" && break; sleep 0.1; done
    sleep 1
}

# keep PICTURE NAME: a copy of PICTURE that outlives the run, as NAME in a
# folder of this run's own, made at the first; sets $kept_as to its path.
kept=""
keep() {
    kept_as="nowhere: no folder for it"
    [ -n "$kept" ] || kept=$(mktemp -d "${TMPDIR:-/tmp}/wayland_weston.XXXXXX") || return 0
    if cp "$1" "$kept/$2"; then kept_as=$kept/$2; else kept_as="nowhere: copying $1 failed"; fi
}

# find_client_area PICTURE [X Y W H]: "x y" of the X11 grab inside PICTURE, if
# it (or its part X Y W H) shows whole there.
find_client_area() { "$image" find "$work/x11.png" "$@" || true; }

# ---- Headless: the window, its ids and its pixels.
start_weston headless headless-backend.so --debug
start_client headless
log=$work/headless.log
grep -qF 'set_title("Form1")' "$log" && pass "title Form1" || fail "no set_title(\"Form1\") in the protocol log"
grep -qF "set_app_id(\"$app_id\")" "$log" && pass "app id $app_id" || fail "no set_app_id(\"$app_id\") in the protocol log"

mkdir "$work/shots"
(cd "$work/shots" && WAYLAND_DISPLAY=headless weston-screenshooter)
shot=$(find "$work/shots" -name '*.png' | head -n 1)
if [ -z "$shot" ]; then
    fail "weston-screenshooter wrote no picture"
else
    at=$(find_client_area "$shot")
    if [ -n "$at" ]; then
        pass "the client area shows the X11 window's 1272 x 766 pixels, at $at of the output"
        read -r x y <<< "$at"
        # The client area ends there: past its right and bottom edge is the
        # window frame, not more of the window's background.
        background=$("$image" pixel "$work/x11.png" 1271 765)
        right=$("$image" pixel "$shot" $((x + 1272)) $((y + 700)))
        below=$("$image" pixel "$shot" $((x + 1230)) $((y + 766)))
        [ "$right" != "$background" ] && [ "$below" != "$background" ] && pass "client area 1272 x 766" ||
            fail "client area larger than 1272 x 766: $right right of it, $below below, background $background"
    else
        keep "$shot" headless-screenshot.png
        fail "the X11 window's pixels are nowhere in the screenshot (kept as $kept_as)"
    fi
fi
kill "$client"  # no input seat on the headless backend
wait "$client" 2>/dev/null || true
[ ! -s "$work/headless.err" ] && pass "nothing on stderr" || fail "stderr: $(cat "$work/headless.err")"

# ---- On weston's X11 backend: quit with おわり.
start_weston onx11 x11-backend.so
# The X keyboard focus goes to weston's output window before the program
# starts, so weston hands the keyboard to the program's window when it maps
# and no later X focus change takes it away again.
weston_output() {
    output=$(xwininfo -root -tree | awk '/"Weston Compositor/ { print $1; exit }')
    [ -n "$output" ]
}
retry 10 weston_output || { echo "FAIL: no weston output window"; exit 1; }
xdotool windowfocus --sync "$output"
start_client onx11
"$image" grab "$output" "$work/onx11.png"
# Found by the title label alone: the window is active here, with a text
# cursor and the pointer drawn over it.
at=$(find_client_area "$work/onx11.png" 448 8 577 41)
if [ -z "$at" ]; then
    keep "$work/onx11.png" x11-output.png
    fail "the window is nowhere in weston's X11 output (kept as $kept_as)"
else
    # From Text1, where the focus is at start, four Tabs reach Command2
    # おわり, and the space bar presses it.
    # Typed once weston has given the program the keyboard: the last
    # keyboard enter or leave it sent the program is an enter.
    # Weston 14 writes "client 0x… (PID n) rq …" where weston 10 wrote "client 0x… rq …".
    me=$(sed -n 's/.*client \(0x[0-9a-f]*\)\( (PID [0-9]*)\)\? rq xdg_toplevel@[0-9]*\.set_title("Form1").*/\1/p' \
        "$work/onx11.log" | head -n 1)
    ours="client $me( \(PID [0-9]+\))?"
    keyboard_is_ours() {
        grep -E "$ours ev wl_keyboard@[0-9]+\.(enter|leave)" "$work/onx11.log" | tail -n 1 | grep -q '\.enter('
    }
    retry 10 keyboard_is_ours || fail "weston never gave the program the keyboard"
    sleep 0.3
    window_gone() {
        "$image" grab "$output" "$work/after.png" && [ -z "$(find_client_area "$work/after.png" 448 8 577 41)" ]
    }
    xdotool key --delay 100 Tab Tab Tab Tab space
    for _ in $(seq 150); do kill -0 "$client" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$client" 2>/dev/null; then
        fail "still running after おわり"
        window_gone && echo "(its window had left weston's output)" || echo "(its window was still on weston's output)"
        grep -E "$ours ev wl_keyboard@[0-9]+\.(enter|leave|key)" "$work/onx11.log" | tail -n 12
    else
        status=0
        wait "$client" || status=$?
        [ "$status" -eq 0 ] && pass "おわり: exit status 0" || fail "おわり: exit status $status"
        retry 5 window_gone && pass "the window has left weston's output" ||
            fail "the window is still on weston's output after the end"
    fi
fi
[ ! -s "$work/onx11.err" ] && pass "nothing on stderr" || fail "stderr: $(cat "$work/onx11.err")"

summary
