#!/usr/bin/env bash
# Plays a scenario headless, then opens the game on the same store in a window under Xvfb
# and saves a screenshot of what the player sees next. Usage: screenshot_after.sh ORRERY SCRIPT PNG
# [WINDOW-OPTION...], the options given to the window's start (such as --scene MyPlanet --window 360x640).
set -euo pipefail
orrery=$1
script=$2
png=$3
shift 3
command -v xvfb-run >/dev/null || exit 77
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
"$orrery" --headless --data-dir "$store" --script "$script" >/dev/null
rm -f "$png"
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$orrery" --data-dir "$store" --seconds 4 --frames 100000 --screenshot "$png" "$@"
# A PNG of a drawn frame: the signature, and far more than a blank frame compresses to.
[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "not a PNG: $png"; exit 1; }
size=$(wc -c < "$png")
[ "$size" -gt 30000 ] || { echo "$png looks blank ($size bytes)"; exit 1; }
echo "saved $png ($size bytes)"
