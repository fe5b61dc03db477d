#!/usr/bin/env bash
# Starts the program in a real X server under qt6ct with its "darker" colour
# scheme, set up in a throwaway configuration folder, and measures every
# label's caption on a real X screenshot of the window.
# Usage: dark_scheme_xvfb.sh path/to/tesmar path/to/x_label_contrast
set -euo pipefail
binary=$1
measure=$2
scheme=/usr/share/qt6ct/colors/darker.conf
[ -f "$scheme" ] || { echo "FAIL: $scheme missing (package qt6ct)"; exit 1; }

# shellcheck source=../support/xvfb_form1.sh
. "$(dirname "$0")/../support/xvfb_form1.sh"
in_xvfb

config=$(mktemp -d)
trap 'xvfb_cleanup; rm -rf "$config"' EXIT
mkdir "$config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$scheme" > "$config/qt6ct/qt6ct.conf"
export XDG_CONFIG_HOME=$config QT_QPA_PLATFORMTHEME=qt6ct
start_form1 "$binary"
unset XDG_CONFIG_HOME QT_QPA_PLATFORMTHEME
sleep 0.5

# The window's background is the scheme's highlighted-text colour.
highlighted_text=$(sed -n 's/^active_colors=//p' "$scheme" | cut -d, -f14 | tr -d ' ' | sed 's/^#ff/#/')
"$measure" "$window" "$highlighted_text"
