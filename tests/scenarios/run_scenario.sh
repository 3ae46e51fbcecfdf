#!/usr/bin/env bash
# Runs scenarios one after another on one fresh store, each as a new start of the game (the
# later ones see what the earlier ones saved). Usage: run_scenario.sh ORRERY SCRIPT [SCRIPT...]
set -euo pipefail
orrery=$1
shift
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
for script in "$@"; do
  "$orrery" --headless --data-dir "$store" --script "$script"
done
