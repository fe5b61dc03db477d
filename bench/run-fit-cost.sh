#!/usr/bin/env bash
# A long text in an input box (Text1) against the same text in a result box
# (Text3): CPU per keystroke and while the caret blinks, without and with an
# accessibility bus (at-spi2-core's bus launcher on a private session bus,
# accessibility switched on there as a desktop does).
#
# Usage: bash bench/run-fit-cost.sh [fit_cost] [KiB] [keystrokes] [seconds]
# (defaults: build-bench/bench/fit_cost, 1024 KiB, 3 keystrokes, 10 s of
# rest, at 32 KiB and at KiB). Three environments: no accessibility bus; the
# bus with accessibility on but nobody listening; the bus and
# bench/a11y_listener, a stand-in for a screen reader that asks for the
# object, focus and window events (it is looked for beside fit_cost).
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build-bench/bench/fit_cost}")
kib=${2:-1024}
keys=${3:-3}
seconds=${4:-10}
launcher=/usr/libexec/at-spi-bus-launcher

work=$(mktemp -d)
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The tests' own X server (in_xvfb).
# shellcheck source=../tests/support/xvfb_form1.sh
. tests/support/xvfb_form1.sh
trap 'xvfb_cleanup; rm -rf "$work"' EXIT
in_xvfb

runs() {
    for box in 1 3; do "$program" keys $box "$kib" "$keys"; done
    for size in 32 "$kib"; do
        for box in 1 3; do "$program" rest $box "$size" "$seconds"; done
    done
}

echo "== no accessibility bus"
env -u DBUS_SESSION_BUS_ADDRESS bash -c "$(declare -f runs); program=$program kib=$kib keys=$keys seconds=$seconds runs" 2>/dev/null

listener=$(dirname "$program")/a11y_listener
if [ -x "$launcher" ]; then
    for heard in no yes; do
        [ $heard = yes ] && ! [ -x "$listener" ] && { echo "== no $listener: not measured with a listener"; break; }
        echo "== accessibility bus, listener: $heard"
        dbus-run-session -- bash -c "
            $launcher --launch-immediately & launcher=\$!
            sleep 1
            dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
                string:org.a11y.Status string:IsEnabled variant:boolean:true
            if [ $heard = yes ]; then $listener >/dev/null & listener=\$!; sleep 1; fi
            $(declare -f runs); program=$program kib=$kib keys=$keys seconds=$seconds runs
            [ $heard = yes ] && kill \$listener
            kill \$launcher" 2>/dev/null
    done
else
    echo "== no $launcher here: no accessibility bus measured"
fi
