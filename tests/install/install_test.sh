#!/usr/bin/env bash
# Installs the build into a scratch prefix and plays the installed game from there.
# Usage: install_test.sh BUILD_DIR VERSION APP_ID SCENARIO
set -euo pipefail
build=$1 version=$2 id=$3 scenario=$4
here=$(dirname "$0")
source "$here/play_installed.sh"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

# What a desktop and the package need, and nothing of the tests or benchmarks.
expected="bin/orrery
share/applications/$id.desktop
share/doc/orrery/changelog.gz
share/doc/orrery/copyright
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/512x512/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man6/orrery.6.gz
share/metainfo/$id.metainfo.xml"
found=$(cd "$prefix" && find . -type f ! -path './share/orrery/*' | sed 's|^\./||' | LC_ALL=C sort)
[ "$found" = "$expected" ] || { echo "installed files differ:"; diff <(echo "$expected") <(echo "$found"); exit 1; }
[ -f "$prefix/share/orrery/Localization/English.json" ] || { echo "no data in share/orrery"; exit 1; }

# --help and the manual page list the same options (both are made from one table).
help_options=$("$prefix/bin/orrery" --help | awk 'NR > 1 { print $1 }')
man_options=$(zcat "$prefix/share/man/man6/orrery.6.gz" |
  sed -n '/^\.SH OPTIONS/,/^\.SH FILES/{s/^\.B //p}' | sed 's/\\-/-/g' | awk '{ print $1 }')
[ -n "$help_options" ] && [ "$help_options" = "$man_options" ] ||
  { echo "--help and the manual page differ:"; diff <(echo "$help_options") <(echo "$man_options"); exit 1; }

play_installed "$prefix/bin/orrery" "$prefix/share/orrery" "$scenario" "$version"
echo "installed and played from $prefix"
