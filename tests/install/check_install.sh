#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the programs, their
# desktop entries, icons and AppStream metadata are there and valid.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$prefix" && find . -type f | sort)
test -n "$(find "$prefix" -path '*/kalkulin/libkalkulin_sound.so')"
for id in pl.kalkulin.Kalkulin1; do
    test -x "$prefix/bin/kalkulin${id#pl.kalkulin.Kalkulin}"
    test -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
    desktop-file-validate "$prefix/share/applications/$id.desktop"
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
done
