#!/usr/bin/env bash
# Builds the .deb, checks what it holds and says, plays the game extracted from it, and runs
# the checkers a distribution runs: lintian, desktop-file-validate, appstreamcli.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR VERSION APP_ID SCENARIO
set -euo pipefail
build=$1 source=$2 version=$3 id=$4 scenario=$5
here=$(dirname "$0")
source "$here/play_installed.sh"
for tool in cpack dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "no $tool: the package is not checked (scripts/setup installs it)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
deb="$work/orrery_${version}_amd64.deb"
[ -f "$deb" ] || { echo "no $deb; cpack made:"; ls "$work"; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in ./usr/games/orrery ./usr/share/orrery/Localization/English.json ./usr/share/orrery/ShopList/galaxy_1.json \
            "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
            "./usr/share/icons/hicolor/scalable/apps/$id.svg" "./usr/share/icons/hicolor/512x512/apps/$id.png" \
            "./usr/share/icons/hicolor/32x32/apps/$id.png" ./usr/share/man/man6/orrery.6.gz \
            ./usr/share/doc/orrery/copyright ./usr/share/doc/orrery/changelog.gz; do
  grep -qxF "$file" <<<"$contents" || { echo "the package lacks $file"; exit 1; }
done
! grep -q '_tests$\|bench_' <<<"$contents" || { echo "the package holds tests or benchmarks"; exit 1; }
[ "$(dpkg-deb -f "$deb" Section)" = games ] || { echo "section: $(dpkg-deb -f "$deb" Section)"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2 libsqlite3 libcairo2 libc6; do
  grep -q "$library" <<<"$depends" || { echo "Depends lacks $library: $depends"; exit 1; }
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
# No path of the machine that built it.
! grep -qF "$source" "$root/usr/games/orrery" || { echo "the binary names the source tree $source"; exit 1; }
play_installed "$root/usr/games/orrery" "$root/usr/share/orrery" "$scenario" "$version"

desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  { appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"; exit 1; }
# Errors fail; the warnings accepted are listed, with why, in lintian-accepted.txt beside this.
report=$(lintian --allow-root --no-tag-display-limit "$deb" 2>&1 || true)
unexpected=$(grep -E '^[EW]: ' <<<"$report" | grep -vFf <(grep -v '^#' "$here/lintian-accepted.txt" | sed '/^$/d') || true)
[ -z "$unexpected" ] || { echo "lintian:"; echo "$report"; exit 1; }
echo "$deb: $(du -k "$deb" | cut -f1) KiB; lintian: $(grep -c '^[EWI]: ' <<<"$report" || true) notes, none unexpected"
