#!/usr/bin/env bash
# Runs what a new user runs on a fresh Debian release, in a minimal root of
# its own: the README's test command, then its Install steps, as root, with
# no locale (or LANG=VALUE with --lang VALUE). Reports each step's exit code
# and time, and exits non-zero when a step fails. Run as root, on Debian.
# Usage: test-in-debian.sh RELEASE [--lang VALUE]     (RELEASE: trixie, bookworm, …)
#
# The root is made with debootstrap (minbase) from the Debian mirror this
# machine's apt sources name (TESMAR_DEBIAN_MIRROR overrides it), kept
# pristine under TESMAR_DEBIAN_CACHE (default /var/cache/tesmar-debian) and
# copied afresh for every run, into a folder of the run's own there (removed
# at the end unless TESMAR_KEEP_ROOT=1), so runs may go side by side. The
# packages a run downloads are kept there too and handed to the next run, so
# it downloads nothing it already has. The checkout is copied in as it
# stands, build folders left out.
set -euo pipefail
usage="usage: test-in-debian.sh RELEASE [--lang VALUE]"
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
release=
lang=
cache=
base=
root=

# The first archive (not security, not updates) of the machine's apt sources,
# in either format.
machine_mirror() {
    awk '
        function stanza() { if (uri != "" && main) { print uri; exit } uri = ""; main = 0 }
        FNR == 1 { stanza() }
        FILENAME ~ /\.sources$/ {
            if ($0 ~ /^[ \t]*$/) stanza()
            else if ($1 == "URIs:") uri = $2
            else if ($1 == "Suites:") for (i = 2; i <= NF; i++) if ($i !~ /-(security|updates|backports)$/) main = 1
            next
        }
        $1 == "deb" {
            sub(/\[[^]]*\]/, ""); $0 = $0
            if ($3 !~ /-(security|updates|backports)$/) { print $2; exit }
        }
        END { stanza() }
    ' /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null | head -n 1
}

steps=()
failed=0
# step NAME COMMAND…: runs the command, reports its exit code and time. The
# command runs where `set -e` does not stop it (the left of ||): the
# functions below check every command themselves.
step() {
    local name=$1 start rc=0
    shift
    start=$(date +%s)
    echo "== $release: $name"
    "$@" || rc=$?
    local line
    line=$(printf '%s: %s: exit %d, %d s' "$release" "$name" "$rc" $(($(date +%s) - start)))
    echo "$line"
    steps+=("$line")
    [ "$rc" -eq 0 ] || failed=$((failed + 1))
    return 0
}
# say MESSAGE: why a step stopped, on stderr.
say() { echo "test-in-debian.sh: $*" >&2; }

# mounts_under DIR: sets $mounts to the mount points at or under DIR, the
# last mounted first (one mounted on another comes after it in /proc/mounts),
# so that unmounting them in that order takes the deepest first. /proc/mounts
# writes space, tab, newline and backslash in a path as \040, \011, \012 and
# \134, and no other backslash: %b turns them back.
mounts_under() {
    local dir=${1%/} target found=()
    mounts=()
    while read -r _ target _; do
        target=$(printf '%b' "$target")
        [ "$target" = "$dir" ] || [[ "$target" == "$dir"/* ]] || continue
        found+=("$target")
    done </proc/mounts || return 1
    local i
    for ((i = ${#found[@]} - 1; i >= 0; i--)); do mounts+=("${found[i]}"); done
}

# kill_processes_in DIR: ends every process whose root is DIR (what the
# tests left running in the root) and waits up to 10 s for them to go.
kill_processes_in() {
    local dir=$1 pid left
    for _ in $(seq 100); do
        left=0
        for pid in /proc/[0-9]*; do
            if [ "$(readlink "$pid/root" 2>/dev/null)" = "$dir" ]; then
                left=1
                kill -9 "${pid#/proc/}" 2>/dev/null || true
            fi
        done
        [ "$left" -eq 1 ] || return 0
        sleep 0.1
    done
    say "processes still running in $dir after 10 s"
}

# unmount_all DIR: unmounts everything mounted at or under DIR, deepest
# first; where a plain unmount keeps failing, a lazy one (umount -l) as the
# last resort. Fails, naming what is left, where anything is still mounted.
unmount_all() {
    local dir=$1 target round
    kill_processes_in "$dir"
    for round in 1 2 3; do
        mounts_under "$dir" || { say "cannot read /proc/mounts"; return 1; }
        [ ${#mounts[@]} -gt 0 ] || return 0
        for target in "${mounts[@]}"; do umount "$target" 2>/dev/null || true; done
        [ "$round" -lt 3 ] || break
        sleep 0.5
    done
    mounts_under "$dir" || { say "cannot read /proc/mounts"; return 1; }
    for target in "${mounts[@]}"; do
        say "unmounting $target lazily (umount -l)"
        umount -l "$target" || true
    done
    mounts_under "$dir" || { say "cannot read /proc/mounts"; return 1; }
    [ ${#mounts[@]} -eq 0 ] && return 0
    say "still mounted under $dir:"
    printf '    %s\n' "${mounts[@]}" >&2
    return 1
}

# remove_tree DIR: removes DIR once nothing is mounted under it, and never
# crosses into another file system (rm --one-file-system). Where something
# stays mounted it leaves DIR in place, says so, and fails.
remove_tree() {
    local dir=$1
    [ -e "$dir" ] || return 0
    if ! unmount_all "$dir"; then
        say "$dir left in place: something is still mounted under it (see above); unmount it, then remove it"
        return 1
    fi
    rm -rf --one-file-system "$dir" || { say "could not remove $dir"; return 1; }
}

# The packages this run downloaded, handed on to the next run (kept files win).
keep_downloads() {
    local deb
    for deb in "$root"/var/cache/apt/archives/*.deb; do
        [ -e "$deb" ] || continue
        [ ! -e "$cache/apt-archives/${deb##*/}" ] || continue
        cp "$deb" "$cache/apt-archives/" || say "could not keep $deb for the next run"
    done
}

report() {
    local status=$? rc=0
    if [ -n "$root" ]; then
        if [ -d "$root" ]; then keep_downloads; fi
        if [ "${TESMAR_KEEP_ROOT:-}" = 1 ]; then
            unmount_all "$root" || rc=1
            echo "root kept: $root"
        else
            remove_tree "$root" || rc=1
        fi
    fi
    echo "== $release: steps"
    [ ${#steps[@]} -eq 0 ] || printf '%s\n' "${steps[@]}"
    if [ "$rc" -ne 0 ]; then
        echo "== $release: the root could not be cleaned up: $root"
        [ "$status" -ne 0 ] || status=1
    fi
    exit "$status"
}

make_base() {
    if ! command -v debootstrap >/dev/null; then
        "$source_dir/scripts/install-deps.sh" debootstrap || { say "could not install debootstrap"; return 1; }
    fi
    local mirror=${TESMAR_DEBIAN_MIRROR:-$(machine_mirror)}
    [ -n "$mirror" ] || { say "no Debian mirror in this machine's apt sources"; return 1; }
    remove_tree "$base.tmp" || return 1
    debootstrap --variant=minbase "$release" "$base.tmp" "$mirror" || { say "debootstrap failed"; return 1; }
    unmount_all "$base.tmp" || return 1
    mv "$base.tmp" "$base" || { say "could not move $base.tmp to $base"; return 1; }
}

fresh_root() {
    mkdir -p "$cache/apt-archives" || { say "could not make $cache/apt-archives"; return 1; }
    root=$(mktemp -d "$cache/root.XXXXXX") || { say "could not make a root under $cache"; root=; return 1; }
    chmod 755 "$root" || { say "chmod 755 $root failed"; return 1; }
    cp -a "$base/." "$root/" || { say "could not copy $base to $root"; return 1; }
    cp /etc/resolv.conf "$root/etc/resolv.conf" || { say "could not copy /etc/resolv.conf"; return 1; }
    local deb
    for deb in "$cache"/apt-archives/*.deb; do
        [ -e "$deb" ] || continue
        # The base may hold the same package already (debootstrap keeps its own).
        [ ! -e "$root/var/cache/apt/archives/${deb##*/}" ] || continue
        cp -l "$deb" "$root/var/cache/apt/archives/" || { say "could not hand $deb to the root"; return 1; }
    done
    mkdir -p "$root/root/tesmar" || { say "could not make $root/root/tesmar"; return 1; }
    mount -t proc proc "$root/proc" || { say "could not mount proc on $root/proc"; return 1; }
    local target
    for target in sys dev; do
        mount --rbind "/$target" "$root/$target" || { say "could not bind /$target on $root/$target"; return 1; }
        # Unmounting there later must not reach the host's /$target.
        mount --make-rslave "$root/$target" || { say "could not make $root/$target a slave mount"; return 1; }
    done
    tar -C "$source_dir" --exclude='./build' --exclude='./build-*' -cf - . | tar -C "$root/root/tesmar" -xf - ||
        { say "could not copy the checkout into $root/root/tesmar"; return 1; }
}

# The first indented block under the README heading that starts with $1.
readme_block() {
    awk -v heading="$1" '
        /^## / { inside = index($0, "## " heading) == 1; next }
        inside && /^    / { print substr($0, 5); seen = 1; next }
        inside && seen && !/^[ \t]*$/ { exit }
    ' "$source_dir/README.md"
}

# Runs commands in the root as a new user would: as root, in the checkout,
# with a bare environment.
in_root() {
    local environment=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root)
    [ -z "$lang" ] || environment+=("LANG=$lang")
    chroot "$root" /usr/bin/env -i "${environment[@]}" bash -euo pipefail -c "cd /root/tesmar && $1"
}

main() {
    release=${1:?$usage}
    shift
    if [ "${1:-}" = --lang ]; then
        lang=${2:?--lang needs a value}
        shift 2
    fi
    [ $# -eq 0 ] || { echo "$usage" >&2; exit 2; }
    [ "$(id -u)" -eq 0 ] || { echo "test-in-debian.sh: run as root" >&2; exit 2; }
    cache=${TESMAR_DEBIAN_CACHE:-/var/cache/tesmar-debian}/$release
    base=$cache/base

    trap report EXIT
    test_command=$(readme_block "Build and run every test")
    install_steps=$(readme_block "Install")
    if [ -z "$test_command" ] || [ -z "$install_steps" ]; then
        say "README.md: no test command or Install steps found"
        exit 1
    fi

    [ -d "$base" ] || step "debootstrap" make_base
    [ -d "$base" ] || exit 1
    step "fresh root" fresh_root
    [ "$failed" -eq 0 ] || exit 1
    echo "test command: $test_command"
    step "test command${lang:+ (LANG=$lang)}" in_root "$test_command"
    echo "Install steps: $install_steps"
    step "Install steps${lang:+ (LANG=$lang)}" in_root "$install_steps
dpkg-query -W -f='\${Status}' tesmar | grep -qx 'install ok installed'"
    [ "$failed" -eq 0 ]
}

# Sourced (to try the functions alone), it defines them and runs nothing.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then main "$@"; fi
