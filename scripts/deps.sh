#!/usr/bin/env bash
# Installs what building Kalkulin needs and is missing. Sourced by run.sh and test.sh.
#   need_packages <purpose: run|test>
# On Debian and Ubuntu it uses apt (as root, or through sudo); elsewhere it says what to install.

kalkulin_packages_run=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-multimedia-dev libqt6printsupport6
                       libqt6svg6 qt6-qpa-plugins qt6-wayland libqt6sql6-sqlite libqt6sql6-psql fonts-dejavu-core qt6-translations-l10n libgmp-dev)
kalkulin_packages_test=("${kalkulin_packages_run[@]}" libgtest-dev xvfb xauth x11-utils desktop-file-utils appstream
                        dpkg-dev file clang lld libclang-rt-14-dev dbus at-spi2-core openbox mutter pulseaudio pulseaudio-utils weston
                        postgresql postgresql-contrib postgresql-client openssl libqt6sql6-psql poppler-utils xdotool)

need_packages() {
    local purpose=$1 missing=() pkg
    local -n wanted="kalkulin_packages_$purpose"
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "This system is not Debian or Ubuntu. Please install: CMake 3.25+, Ninja, a C++20 compiler,"
        echo "Qt 6.4+ (Widgets, Svg, Multimedia)${purpose/run/}${purpose/test/, GoogleTest}."
        return 0
    fi
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
