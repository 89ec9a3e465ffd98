#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its benchmarks need, when they are missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config ccache
    qt6-base-dev libxcb1-dev libswe-dev swe-basic-data swetest
    libsqlite3-dev sqlite3 libgtest-dev libgmock-dev libbenchmark-dev python3-icalendar python3-jsonschema
    tzdata locales fonts-dejavu-core fonts-urw-base35
    qt6-translations-l10n qt6-l10n-tools
    xvfb openbox xdotool trayer x11-utils imagemagick desktop-file-utils strace poppler-utils
    dbus-daemon libglib2.0-bin
    lintian appstream debootstrap
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
