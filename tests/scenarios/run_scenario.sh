#!/usr/bin/env bash
# Runs scenarios one after another on one fresh store, each as a new start of the game (the
# later ones see what the earlier ones saved). Usage: run_scenario.sh ORRERY SCRIPT [SCRIPT...]
# When X.events sits beside the first script, the analytics file of the run must hold each of
# its lines exactly once (times left out, any device id written "*"); a line "none NAME" says
# no event NAME was sent. When X.args sits beside the first script, its words are given to
# every start of the game (such as --scene MyPlanet).
set -euo pipefail
orrery=$1
shift
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
# Pictures the game saves for the player go into a pictures folder of the run's own.
export XDG_PICTURES_DIR="$store/Pictures"
mkdir -p "$XDG_PICTURES_DIR"
args=()
options="${1%.scn}.args"
[ -f "$options" ] && read -r -a args < "$options"
for script in "$@"; do
  "$orrery" --headless --data-dir "$store" "${args[@]}" --script "$script"
done
events="${1%.scn}.events"
[ -f "$events" ] || exit 0
log="$store/analytics.jsonl"
seen=$(sed -E 's/,"time":"[^"]*"//; s/"(deviceID|account)":"[^"]*"/"\1":"*"/g' "$log" 2>/dev/null || true)
status=0
while IFS= read -r want; do
  case "$want" in
    ''|'#'*) continue ;;
    none\ *)
      count=$(grep -cF "{\"name\":\"${want#none }\"," <<<"$seen" || true)
      [ "$count" -eq 0 ] || { echo "analytics: ${want#none } was sent $count times"; status=1; } ;;
    *)
      times=1
      if [[ "$want" =~ ^([0-9]+)\ (.*)$ ]]; then times=${BASH_REMATCH[1]}; want=${BASH_REMATCH[2]}; fi
      count=$(grep -cxF "$want" <<<"$seen" || true)
      [ "$count" -eq "$times" ] || { echo "analytics: $want sent $count times, not $times"; status=1; } ;;
  esac
done < "$events"
[ "$status" -eq 0 ] || { echo "the run's analytics:"; echo "$seen"; }
exit "$status"
