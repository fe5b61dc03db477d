# shellcheck shell=bash
# The functions defined inside others run through retry:
# shellcheck disable=SC2317
# Shared by the tests that drive the real program in Xvfb; source it.
#   in_xvfb                starts a private Xvfb and points DISPLAY at it
#   start_form1 BINARY     starts the program and sets $pid and $window
#                          (the X id of the window titled Form1)
#   retry SECONDS CMD...   runs CMD until it succeeds; fails after SECONDS
#   click_at X Y           clicks at a client-area position of Form1 (96 DPI)
#   read_box X Y           the text of the box there, through the clipboard
#   type_into X Y TEXT     types TEXT over the box there; fails if it does not
#                          read back (retry it)
#   type_box NAME X Y TEXT types TEXT over the box there until it reads back;
#                          ends the test, naming the box, when it never does
#   type_inputs TEXT1 TEXT2  the two inputs, Text1 and Text2, as type_box
#   popups                 the viewable override-redirect windows (tooltips,
#                          popup menus), one "id width height" line each
# Every wait polls against a deadline, so a slow machine only makes the test
# slower; the server, the program and the scratch files go on exit.

xvfb_pid=""
pid=""
xvfb_scratch=$(mktemp -d)

xvfb_cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    if [ -n "$xvfb_pid" ]; then
        # The server is gone, its display number free, before the test ends.
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$xvfb_scratch"
}
trap xvfb_cleanup EXIT

retry() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

in_xvfb() {
    unset QT_QPA_PLATFORM
    # -displayfd: the server takes the first free display number itself and
    # writes it once it accepts connections, so two servers started at once
    # never share a display and nobody connects too early.
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1400x900x24 3>"$xvfb_scratch/display" \
        2>"$xvfb_scratch/xvfb.log" &
    xvfb_pid=$!
    xvfb_ready() {
        kill -0 "$xvfb_pid" 2>/dev/null || { cat "$xvfb_scratch/xvfb.log"; echo "FAIL: Xvfb ended"; exit 1; }
        grep -q '^[0-9][0-9]*$' "$xvfb_scratch/display"
    }
    retry 60 xvfb_ready || { echo "FAIL: Xvfb gave no display within 60 s"; exit 1; }
    DISPLAY=":$(cat "$xvfb_scratch/display")"
    export DISPLAY
}

start_form1() {
    # Under the sanitizers: Qt's libraries have no frame pointers; only the
    # full unwinder reaches the Qt frames that the leak suppressions name.
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0 "$1" &
    pid=$!
    window=""
    form1_shown() {
        kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended before showing Form1"; exit 1; }
        window=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1)
        [ -n "$window" ]
    }
    retry 60 form1_shown || { echo "FAIL: no window titled Form1 within 60 s"; exit 1; }
}

click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.05; }
# xclip stays behind to serve what it was given until another client takes
# the clipboard: not on the caller's stdout, or $(read_box …) would wait for it.
read_box() {
    printf '' | xclip -selection clipboard >/dev/null
    click_at "$1" "$2"
    xdotool key ctrl+a ctrl+c
    copied() { shown=$(xclip -o -selection clipboard 2>/dev/null) && [ -n "$shown" ]; }
    shown=""
    retry 5 copied || true
    printf '%s' "$shown"
}
box_shows() { [ "$(read_box "$1" "$2")" = "$3" ]; }
# The first keys can reach the window before it takes them: type again
# until the box reads back what was typed.
type_into() {
    click_at "$1" "$2"
    xdotool key --window "$window" ctrl+a
    xdotool type --delay 20 "$3"
    box_shows "$@"
}

# type_box NAME X Y TEXT: a box that never takes the typed text would only
# show later as a wrong result, under a misleading message; the test ends here.
type_box() {
    local name=$1
    shift
    retry 30 type_into "$@" && return 0
    echo "FAIL: $name never read back '$3' within 30 s of typing it (it shows '$(read_box "$1" "$2")')"
    exit 1
}
# Client-area positions (96 DPI) of the two inputs.
type_inputs() {
    type_box Text1 76 60 "$1"
    type_box Text2 192 60 "$2"
}

popups() {
    local id info
    for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        info=$(xwininfo -id "$id" 2>/dev/null) || continue
        grep -q 'Override Redirect State: yes' <<<"$info" || continue
        grep -q 'Map State: IsViewable' <<<"$info" || continue
        echo "$id $(sed -n 's/^ *Width: *//p' <<<"$info") $(sed -n 's/^ *Height: *//p' <<<"$info")"
    done
}
