#!/usr/bin/env bash
# Runs one scenario on a fresh store. Usage: run_scenario.sh ORRERY SCRIPT
set -euo pipefail
orrery=$1
script=$2
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
"$orrery" --headless --data-dir "$store" --script "$script"
