# shellcheck shell=bash
# What the shell tests report with: pass, fail and check count each check
# as it runs, and summary ends the test with those counts. Source it.
checks_passed=0
checks_failed=0

pass() { echo "ok: $1"; checks_passed=$((checks_passed + 1)); }
fail() { echo "FAIL: $1"; checks_failed=$((checks_failed + 1)); }

# check WHAT ACTUAL EXPECTED
check() {
    if [ "$2" = "$3" ]; then pass "$1 = $3"; else fail "$1 = '$2', expected '$3'"; fi
}

# The counts of the checks that ran; fails where one failed or none ran.
summary() {
    echo "$checks_passed passed, $checks_failed failed"
    [ "$checks_failed" -eq 0 ] && [ "$checks_passed" -gt 0 ]
}
