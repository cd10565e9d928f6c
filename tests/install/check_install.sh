#!/usr/bin/env bash
# Installs the build into a temporary prefix, lists what was installed, and checks
# that both programs, their desktop entries, icons and AppStream metadata are there
# and valid, and that each entry starts its own program with its own icon; then
# that the Debian package holds the same files under /usr.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
package=$(mktemp -d)
trap 'rm -rf "$prefix" "$package"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
installed=$(cd "$prefix" && find . -type f | sort)
echo "$installed"
test -n "$(find "$prefix" -path '*/kalkulin/libkalkulin_sound.so')"
for id in pl.kalkulin.Kalkulin1 pl.kalkulin.Kalkulin2 pl.kalkulin.Nauczyciel; do
    program=kalkulin${id#pl.kalkulin.Kalkulin}
    [ "$id" != pl.kalkulin.Nauczyciel ] || program=kalkulin-nauczyciel
    desktop=$prefix/share/applications/$id.desktop
    metainfo=$prefix/share/metainfo/$id.metainfo.xml
    icon=$prefix/share/icons/hicolor/scalable/apps/$id.svg
    test -x "$prefix/bin/$program"
    test -s "$icon"
    grep -q '<svg' "$icon"
    desktop-file-validate "$desktop"
    grep -qx "Exec=$program" "$desktop"
    grep -qx "Icon=$id" "$desktop"
    appstreamcli validate --no-net "$metainfo"
    grep -q "<id>$id</id>" "$metainfo"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
    grep -q "<binary>$program</binary>" "$metainfo"
    echo "$id: installed and valid"
done
# The class server's tool finds its helper and its schema under the prefix: without
# them it stops at once (1); with them it shows its usage (2).
server_status=0
"$prefix/bin/kalkulin-serwer" >/dev/null 2>&1 || server_status=$?
[ "$server_status" -eq 2 ]
test -s "$prefix/share/kalkulin/serwer/schema.sql"
printf 'haslo' | "$prefix/libexec/kalkulin/kalkulin-serwer-pomocnik" scram | grep -q '^SCRAM-SHA-256\$4096:'
echo "kalkulin-serwer: installed with its helper and schema"
# The three programs have icons of their own.
icons=$prefix/share/icons/hicolor/scalable/apps
! cmp -s "$icons/pl.kalkulin.Kalkulin1.svg" "$icons/pl.kalkulin.Kalkulin2.svg"
! cmp -s "$icons/pl.kalkulin.Nauczyciel.svg" "$icons/pl.kalkulin.Kalkulin1.svg"
! cmp -s "$icons/pl.kalkulin.Nauczyciel.svg" "$icons/pl.kalkulin.Kalkulin2.svg"

# The Debian package: both programs' files, the same as installed.
cpack --config "$build/CPackConfig.cmake" -B "$package" >/dev/null
deb=$(ls "$package"/kalkulin_*.deb)
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed -n 's|^\./usr/|./|p' | sort)
echo "$(basename "$deb"):"
echo "$packaged"
[ "$packaged" = "$installed" ]
# The package brings the font the windows are drawn in
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'fonts-dejavu-core' <<<"$depends"
# and Qt's own texts in Polish.
grep -q 'qt6-translations-l10n' <<<"$depends"
# The records' SQLite driver is a Qt plugin no library links, so the package names it.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6sql6-sqlite'
# So is Qt's Wayland platform, the only one a desktop without XWayland leaves.
grep -q 'qt6-wayland' <<<"$depends"
# So is the PostgreSQL driver the programs reach the class server with.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6sql6-psql'
# The class server's tool runs on PostgreSQL, which the programs do not need.
dpkg-deb -f "$deb" Suggests | grep -q 'postgresql-contrib'
