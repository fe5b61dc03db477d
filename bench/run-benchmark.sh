#!/usr/bin/env bash
# Start-up, memory and click benchmark of tesmar against two references:
# the floor, an empty Qt window of the same size and title with one button,
# and the skeleton, the window's 102 input controls alone in its fonts.
#
# Usage (Debian 12 or 13, as root): bash bench/run-benchmark.sh [rounds]
#
# Installs what it needs when missing, builds a Release tree in build-bench/,
# starts one Xvfb of its own and, in each of `rounds` rounds (default 25, at least 20),
# runs the three programs once each, the order turning from round to round.
# Each run is timed from outside by bench/first_frame: from fork() to the
# moment the window's first full frame is on the X server, and its peak
# resident memory (VmHWM) is read before the window is closed. Then it runs
# the in-process click benchmark. It prints medians, spreads and the ratios
# to the floor, and exits 0 when every goal is met, 3 when one is missed:
# first full frame ≤ 1.40 × the floor's, peak memory ≤ 1.10 × the floor's,
# click to repaint < 2 ms.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-25}
if ! [[ "$rounds" =~ ^[0-9]+$ ]] || [ "$rounds" -lt 20 ]; then
    echo "usage: $0 [rounds >= 20]" >&2
    exit 2
fi

scripts/install-deps.sh --bench
cmake --preset bench >/dev/null
cmake --build --preset bench

work=$(mktemp -d)
results=$work/results
# Every program gets the same environment: the real X11 platform, and a
# private runtime directory so that Qt does not warn.
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One X server for the whole run, the tests' own (in_xvfb), on a display
# number it picks itself.
# shellcheck source=../tests/support/xvfb_form1.sh
. tests/support/xvfb_form1.sh
trap 'xvfb_cleanup; rm -rf "$work"' EXIT
in_xvfb

bin=build-bench
reference=$bin/bench/tesmar_reference
skeleton=$bin/bench/tesmar_skeleton
ours=$bin/tesmar

measure() {  # name program
    local line
    line=$("$bin/bench/first_frame" -- "$2") || { echo "first_frame failed for $1: $line" >&2; exit 1; }
    case "$line" in *"status=0"*) ;; *) echo "$1 did not exit cleanly: $line" >&2; exit 1 ;; esac
    echo "$1 $line" >>"$results"
}

# One unrecorded run of each fills the page cache and the font caches.
"$bin/bench/first_frame" -- "$reference" >/dev/null
"$bin/bench/first_frame" -- "$skeleton" >/dev/null
"$bin/bench/first_frame" -- "$ours" >/dev/null

# Each program goes first, second and third equally often.
names=(reference skeleton tesmar)
programs=("$reference" "$skeleton" "$ours")
for ((i = 0; i < rounds; i++)); do
    for ((k = 0; k < 3; k++)); do
        p=$(((i + k) % 3))
        measure "${names[p]}" "${programs[p]}"
    done
done

# field NAME KEY: the values of KEY= for program NAME, one a line.
field() { awk -v name="$1" -v key="$2=" '$1 == name { for (i = 2; i <= NF; i++) if (index($i, key) == 1) print substr($i, length(key) + 1) }' "$results"; }

# stats: median, quartiles and range of the numbers on stdin.
stats() {
    sort -g | awk '
        { v[NR] = $1 }
        function q(p,   h, l) { h = (NR - 1) * p + 1; l = int(h); return v[l] + (h - l) * (v[l + 1 < NR ? l + 1 : NR] - v[l]) }
        END { printf "%.3f %.3f %.3f %.3f %.3f\n", q(0.5), q(0.25), q(0.75), v[1], v[NR] }'
}

median() { field "$1" "$2" | stats | cut -d' ' -f1; }

report() {  # title key unit divisor
    echo "$1 ($3), $rounds runs each:"
    printf '  %-10s %9s %21s %21s\n' "" median "quartiles q1-q3" "min-max"
    for name in "${names[@]}"; do
        read -r m q1 q3 lo hi < <(field "$name" "$2" | awk -v d="$4" '{ print $1 / d }' | stats)
        printf '  %-10s %9s %10s-%-10s %10s-%-10s\n' "$name" "$m" "$q1" "$q3" "$lo" "$hi"
    done
    for name in skeleton tesmar; do
        # The runs of one round met the same load: their ratio, round by round.
        read -r m q1 q3 _ < <(paste <(field "$name" "$2") <(field reference "$2") | awk '{ print $1 / $2 }' | stats)
        awk -v a="$(median "$name" "$2")" -v b="$(median reference "$2")" -v n="$name" -v m="$m" -v q1="$q1" -v q3="$q3" \
            'BEGIN { printf "  ratio %s / reference: medians %.3f; round by round median %.3f, quartiles %.3f-%.3f\n", n, a / b, m, q1, q3 }'
    done
}

echo
report "Start-up: process start to first full frame" frame_ms ms 1
report "Start-up: process start to first damage of the window" first_damage_ms ms 1
report "Peak resident memory (VmHWM)" hwm_kb MiB 1024
ratio() { awk -v a="$(median tesmar "$1")" -v b="$(median reference "$1")" 'BEGIN { printf "%.3f", a / b }'; }
startup_ratio=$(ratio frame_ms)
memory_ratio=$(ratio hwm_kb)

echo
echo "Click of Command31 (18 boxes) to repaint, QBENCHMARK, median of 21 runs:"
click_output=$("$bin/bench/bench_click" -median 21 clickCommand31 2>&1) || { echo "$click_output"; exit 1; }
click_ms=$(echo "$click_output" | awk '/msecs per iteration/ { for (i = 1; i < NF; i++) if ($(i + 1) == "msecs") print $i }' | tail -n 1)
echo "  $click_ms ms per click"
echo "$click_output" | sed -n 's/.*single clicks: /  single clicks of the last run: /p' | tail -n 1
[ -n "$click_ms" ] || { echo "$click_output"; exit 1; }

echo
echo "Tooltip of Command31, from Qt's asking to the plot shown, QBENCHMARK, median of 21 runs:"
tip_output=$("$bin/bench/bench_click" -median 21 tooltipCommand31 2>&1) || { echo "$tip_output"; exit 1; }
tip_ms=$(echo "$tip_output" | awk '/msecs per iteration/ { for (i = 1; i < NF; i++) if ($(i + 1) == "msecs") print $i }' | tail -n 1)
echo "  $tip_ms ms per tooltip"
[ -n "$tip_ms" ] || { echo "$tip_output"; exit 1; }

echo
met=0
verdict() { if awk -v v="$2" -v g="$3" 'BEGIN { exit !(v '"$4"' g) }'; then echo "  met:    $1 $2 (goal $4 $3)"; else echo "  MISSED: $1 $2 (goal $4 $3)"; met=3; fi; }
echo "Goals:"
verdict "first-full-frame ratio" "$startup_ratio" 1.40 "<="
verdict "peak-memory ratio" "$memory_ratio" 1.10 "<="
verdict "click-to-repaint median (ms)" "$click_ms" 2 "<"
verdict "tooltip median (ms)" "$tip_ms" 50 "<"
exit $met
