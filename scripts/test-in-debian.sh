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
release=${1:?usage: test-in-debian.sh RELEASE [--lang VALUE]}
shift
lang=
if [ "${1:-}" = --lang ]; then
    lang=${2:?--lang needs a value}
    shift 2
fi
[ $# -eq 0 ] || { echo "usage: test-in-debian.sh RELEASE [--lang VALUE]" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "test-in-debian.sh: run as root" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cache=${TESMAR_DEBIAN_CACHE:-/var/cache/tesmar-debian}/$release
base=$cache/base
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
# step NAME COMMAND…: runs the command, reports its exit code and time.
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

unmount_root() {
    [ -n "$root" ] || return 0
    # Whatever the tests left running in the root goes first.
    local pid
    for pid in /proc/[0-9]*; do
        [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && kill -9 "${pid#/proc/}" 2>/dev/null
    done
    local target
    for target in dev sys proc; do
        mountpoint -q "$root/$target" 2>/dev/null && umount -R "$root/$target" 2>/dev/null ||
            umount -R -l "$root/$target" 2>/dev/null || true
    done
}
report() {
    unmount_root
    if [ -n "$root" ]; then
        cp -n "$root"/var/cache/apt/archives/*.deb "$cache/apt-archives/" 2>/dev/null || true
        [ "${TESMAR_KEEP_ROOT:-}" = 1 ] && echo "root kept: $root" || rm -rf "$root"
    fi
    echo "== $release: steps"
    printf '%s\n' "${steps[@]}"
}
trap report EXIT

make_base() {
    command -v debootstrap >/dev/null || scripts_install debootstrap
    local mirror=${TESMAR_DEBIAN_MIRROR:-$(machine_mirror)}
    [ -n "$mirror" ] || { echo "no Debian mirror in this machine's apt sources" >&2; return 1; }
    rm -rf "$base.tmp"
    debootstrap --variant=minbase "$release" "$base.tmp" "$mirror" || return 1
    mv "$base.tmp" "$base"
}
scripts_install() {
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null ||
        { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"; }
}

fresh_root() {
    mkdir -p "$cache/apt-archives" &&
        root=$(mktemp -d "$cache/root.XXXXXX") && chmod 755 "$root" &&
        cp -a "$base/." "$root/" &&
        cp /etc/resolv.conf "$root/etc/resolv.conf" &&
        cp -l "$cache"/apt-archives/*.deb "$root/var/cache/apt/archives/" 2>/dev/null
    [ -n "$root" ] && [ -d "$root/etc" ] &&
        mkdir -p "$root/root/tesmar" &&
        mount -t proc proc "$root/proc" &&
        mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys" &&
        mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" &&
        tar -C "$source_dir" --exclude='./build' --exclude='./build-*' -cf - . | tar -C "$root/root/tesmar" -xf -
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

test_command=$(readme_block "Build and run every test")
install_steps=$(readme_block "Install")
[ -n "$test_command" ] && [ -n "$install_steps" ] || { echo "README.md: no test command or Install steps found" >&2; exit 1; }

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
