#!/usr/bin/env bash
# With --no-analytics a run writes no event file; without it the same run does.
# Usage: no_analytics.sh ORRERY SCRIPT
set -euo pipefail
orrery=$1
script=$2
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
"$orrery" --headless --no-analytics --data-dir "$store" --script "$script" >/dev/null
[ ! -e "$store/analytics.jsonl" ] || { echo "--no-analytics still wrote $store/analytics.jsonl"; exit 1; }
"$orrery" --headless --data-dir "$store" --script "$script" >/dev/null
[ -s "$store/analytics.jsonl" ] || { echo "the run without --no-analytics wrote no events"; exit 1; }
echo "no events with --no-analytics, $(wc -l < "$store/analytics.jsonl") lines without"
