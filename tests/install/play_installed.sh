# Shared by the install and package tests (sourced): plays an installed orrery as a player
# would, with no ORRERY_DATA_DIR, on a fresh data folder.
# play_installed ROOT_BIN DATA_FOLDER SCENARIO VERSION
play_installed() {
  local orrery=$1 data=$2 scenario=$3 version=$4 saves out
  saves=$(mktemp -d)
  out=$("$orrery" --version)
  [ "$out" = "orrery $version" ] || { echo "--version printed '$out'"; return 1; }
  env -u ORRERY_DATA_DIR "$orrery" --headless --data-dir "$saves" --no-analytics --script "$scenario" ||
    { echo "the installed game did not play $scenario"; return 1; }
  # Without its data the game says where it looked and stops before the store.
  mv "$data" "$data.away"
  local status=0
  out=$(env -u ORRERY_DATA_DIR "$orrery" --headless --data-dir "$saves/fresh" 2>&1) || status=$?
  mv "$data.away" "$data"
  [ "$status" -eq 1 ] || { echo "without data: status $status, not 1"; return 1; }
  [ "$(wc -l <<<"$out")" -eq 1 ] && grep -qF "no game data in $data " <<<"$out" ||
    { echo "without data it said: $out"; return 1; }
  [ ! -e "$saves/fresh" ] || { echo "without data the store was touched"; return 1; }
  rm -rf "$saves"
}
