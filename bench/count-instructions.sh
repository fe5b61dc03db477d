#!/usr/bin/env bash
# Counts instructions with callgrind under Xvfb, which the machine's load does
# not move: the program from its start to its first frame and a click on
# おわり, and 50 clicks of Command31 (bench_click). Run from the top folder,
# after the bench preset is built; BUILD_DIR defaults to build-bench.
# Usage: bash bench/count-instructions.sh [BUILD_DIR]
set -euo pipefail
build=$(realpath "${1:-build-bench}")
cd "$(dirname "$0")/.."
for binary in "$build/tesmar" "$build/bench/bench_click"; do
    [ -x "$binary" ] || { echo "FAIL: no $binary (cmake --build --preset bench)"; exit 1; }
done
command -v valgrind >/dev/null || scripts/install-deps.sh valgrind
# shellcheck source=../tests/support/xvfb_form1.sh
. tests/support/xvfb_form1.sh
in_xvfb

total() { grep -E '^(summary|totals):' "$1" | head -n 1 | awk '{ print $2 }'; }

valgrind --tool=callgrind --callgrind-out-file="$xvfb_scratch/start.out" "$build/tesmar" 2>/dev/null &
pid=$!
window=""
form1_shown() {
    window=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
retry 120 form1_shown || { echo "FAIL: no window titled Form1 under callgrind"; exit 1; }
sleep 3  # the first frame drawn, under callgrind's slowness
click_at 372 108  # Command2 おわり
wait "$pid" || true
pid=""
echo "start to first frame and おわり: $(total "$xvfb_scratch/start.out") instructions"

valgrind --tool=callgrind --toggle-collect='ClickBenchmark::clickCommand31()' \
    --callgrind-out-file="$xvfb_scratch/click.out" "$build/bench/bench_click" clickCommand31 -iterations 50 \
    >/dev/null 2>&1
echo "50 clicks of Command31: $(total "$xvfb_scratch/click.out") instructions"
