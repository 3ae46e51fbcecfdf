#!/usr/bin/env bash
# The window's start as a player meets it. Without a display our own message is the first
# line (no library noise before it). With one, --screenshot alone shoots after the first
# frames and ends by itself, and again the first line is ours (also with a sound system that
# finds no device). Usage: window_start.sh ORRERY
set -euo pipefail
orrery=$1
command -v xvfb-run >/dev/null || exit 77
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
set +e
first=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$orrery" --data-dir "$store" 2>&1 | head -n 1)
set -e
case "$first" in
  "[error] no display:"*) ;;
  *) echo "first line without a display: $first"; exit 1 ;;
esac
png="$store/shot.png"
timeout 60 env -u SDL_AUDIODRIVER xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$orrery" --data-dir "$store" \
  --screenshot "$png" >/dev/null 2>"$store/stderr"
first=$(head -n 1 "$store/stderr")
case "$first" in
  "["*) ;;
  *) echo "first line in the window: $first"; exit 1 ;;
esac
[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "no PNG at $png"; exit 1; }
echo "ok: $(wc -c < "$png") bytes"
