#!/usr/bin/env bash
# appstreamcli validate or validate-tree, strictly and offline: any error,
# warning or info fails.
# Usage: appstream_validate.sh validate|validate-tree path
set -euo pipefail
out=$(appstreamcli "$1" --no-net --strict "$2" 2>&1) && rc=0 || rc=$?
echo "$out"
version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
# The <developer> element came with AppStream 1.0 (Debian 13), which rejects
# the <developer_name> before it; 0.16 (Debian 12) reports it as an unknown
# tag, and that alone is let pass there.
if [ "$rc" -ne 0 ] && dpkg --compare-versions "$version" lt 1.0; then
    others=$(grep -E '^[EWI]: ' <<<"$out" | grep -vE '^I: [^ ]+ unknown-tag developer$' || true)
    if [ -z "$others" ]; then
        echo "ok: AppStream $version knows no <developer> element; nothing else to report"
        rc=0
    fi
fi
exit "$rc"
