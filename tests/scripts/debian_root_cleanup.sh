#!/usr/bin/env bash
# scripts/test-in-debian.sh's removal of a root, tried alone on a stand-in:
# a folder with bind mounts of another (the host's /dev and /sys in a real
# run), one nested in another, one at a path with a space. A root is removed
# only once nothing is mounted under it, and never through a mount: the
# stand-in's files survive every case. Needs root (mount); runs in a mount
# namespace of its own (unshare), so nothing it mounts is seen outside.
# Skipped (exit 77) where it may not mount.
# Usage: debian_root_cleanup.sh path/to/scripts/test-in-debian.sh
set -euo pipefail
script=$(realpath "$1")
if [ -z "${TESMAR_IN_OWN_MOUNTS:-}" ]; then
    if [ "$(id -u)" -ne 0 ] || ! unshare --mount --propagation private true 2>/dev/null; then
        echo "SKIP: needs root and a mount namespace of its own (unshare --mount)"
        exit 77
    fi
    TESMAR_IN_OWN_MOUNTS=1 exec unshare --mount --propagation private "$0" "$@"
fi

# shellcheck source=../support/checks.sh
. "$(dirname "$0")/../support/checks.sh"
# shellcheck source=../../scripts/test-in-debian.sh
. "$script"
set +e  # every check below says what failed; none ends the test

scratch=$(mktemp -d)
trap 'umount -R -l "$scratch" 2>/dev/null; rm -rf --one-file-system "$scratch"' EXIT
host=$scratch/host
mkdir -p "$host/sub"
echo kept > "$host/file"
echo kept > "$host/sub/file"
host_whole() { [ "$(cat "$host/file" "$host/sub/file" 2>/dev/null)" = "kept"$'\n'"kept" ]; }

# new_root: a root with three mounts of $host; sets $root.
new_root() {
    root=$(mktemp -d "$scratch/root.XXXXXX")
    mkdir -p "$root/dev" "$root/with space"
    if ! mount --bind "$host" "$root/dev" || ! mount --bind "$host/sub" "$root/dev/sub" ||
        ! mount --bind "$host" "$root/with space"; then
        fail "could not mount the stand-in"
        summary
        exit 1
    fi
}

new_root
mounts_under "$root"
check "mounts under the root, the last mounted first" "$(printf '[%s]' "${mounts[@]}")" \
    "[$root/with space][$root/dev/sub][$root/dev]"

# An unmount that never succeeds, lazy or not: the root stays, and says so.
umount() { return 32; }
out=$(remove_tree "$root" 2>&1)
status=$?
unset -f umount
check "status with the mounts stuck" "$status" 1
check "root left with the mounts stuck" "$([ -d "$root/dev" ] && echo yes || echo no)" yes
check "message names what is still mounted" "$(grep -c "^    $root/" <<<"$out")" 3
check "message says the root is left" "$(grep -c "$root left in place" <<<"$out")" 1
check "stand-in whole after a refusal" "$(host_whole && echo yes || echo no)" yes

# The mounts go (deepest first), then the root.
out=$(remove_tree "$root" 2>&1)
check "status once unmounted" "$?" 0
check "root removed" "$([ -e "$root" ] && echo present || echo gone)" gone
check "no lazy unmount needed" "$(grep -c lazily <<<"$out")" 0
check "stand-in whole after the removal" "$(host_whole && echo yes || echo no)" yes

# A mount busy with a process working in it: a lazy unmount as the last resort.
new_root
(cd "$root/dev/sub" && exec sleep 60) &
busy=$!
sleep 0.2
out=$(remove_tree "$root" 2>&1)
check "status with a busy mount" "$?" 0
check "busy mount unmounted lazily" "$(grep -c "unmounting $root/dev/sub lazily" <<<"$out")" 1
check "root removed after a lazy unmount" "$([ -e "$root" ] && echo present || echo gone)" gone
kill "$busy"
wait "$busy" 2>/dev/null
check "stand-in whole after a lazy unmount" "$(host_whole && echo yes || echo no)" yes

# At the end of a run: a root that cannot be cleaned fails the run, and the
# report names it.
new_root
out=$(
    exec 2>&1
    # shellcheck disable=SC2317 # called by report
    umount() { return 32; }
    release=stand-in cache=$scratch/cache steps=("stand-in: fresh root: exit 0, 0 s")
    trap report EXIT
    true
)
status=$?
check "run status with the root stuck" "$status" 1
check "report names the root" "$(grep -c "the root could not be cleaned up: $root\$" <<<"$out")" 1
check "report still lists the steps" "$(grep -c '^stand-in: fresh root: exit 0' <<<"$out")" 1
remove_tree "$root" 2>/dev/null
check "stand-in whole at the end" "$(host_whole && echo yes || echo no)" yes

summary
