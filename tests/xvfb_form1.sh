# Shared by the tests that drive the real program in Xvfb; source it.
#   in_xvfb "$0" "$@"      re-runs the calling script inside its own Xvfb
#   start_form1 BINARY     starts the program and sets $pid and $window
#                          (the X id of the window titled Form1)

in_xvfb() {
    if [ -z "${TESMAR_IN_XVFB:-}" ]; then
        export TESMAR_IN_XVFB=1
        # A random first display number keeps runs started at the same moment
        # from picking the same free display.
        exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1400x900x24" "$@"
    fi
    unset QT_QPA_PLATFORM
}

start_form1() {
    "$1" &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "FAIL: no window titled Form1"; exit 1; }
}
