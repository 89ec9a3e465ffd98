#!/usr/bin/env bash
# The package as a new user meets it: builds the package (tools/check-package.sh), installs it
# into a clean Debian 12 root (debootstrap --variant=minbase), starts the program there as an
# ordinary user under Xvfb, saves a location through the location window (xdotool), starts the
# program again and finds the saved location in the user's data folder, while
# `dpkg --verify kalvora-daily` stays clean. Slow (a Debian root from the network, about 10 to 20
# minutes): not part of the CTest run.
#
#   sudo bash tools/e2e-debian-install.sh [root folder]      (needs debootstrap, root, network to
#                                                             the Debian mirror)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
root=${1:-$(mktemp -d /tmp/kd-debian12.XXXXXX)}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" = 0 ] || { echo "needs root (debootstrap, chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || apt-get install -y debootstrap

mounted=()
cleanup() {
    for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done
}
trap cleanup EXIT

bash tools/check-package.sh
deb=$(ls "$repo"/build-deb/kalvora-daily_*.deb)

if [ ! -x "$root/usr/bin/apt-get" ]; then
    debootstrap --variant=minbase bookworm "$root" "$mirror"
fi
for fs in proc sys dev; do mount --bind "/$fs" "$root/$fs"; mounted+=("$root/$fs"); done
cp "$deb" "$root/tmp/kalvora-daily.deb"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 "$@"; }
in_root apt-get update
in_root apt-get install -y /tmp/kalvora-daily.deb xvfb xdotool sqlite3 openbox
in_root id tester >/dev/null 2>&1 || in_root useradd -m tester

# The user's session: a private X server and a window manager, then the program.
as_tester() { chroot --userspec=tester:tester "$root" /usr/bin/env -i HOME=/home/tester \
    PATH=/usr/bin:/bin LC_ALL=C.UTF-8 DISPLAY=:57 XDG_RUNTIME_DIR=/tmp/tester-run "$@"; }
in_root install -d -o tester -g tester -m 700 /tmp/tester-run
as_tester sh -c 'Xvfb :57 -screen 0 1280x1024x24 >/tmp/xvfb.log 2>&1 & echo $! >/tmp/tester-run/xvfb.pid'
sleep 2
as_tester sh -c 'openbox >/tmp/openbox.log 2>&1 & echo $! >/tmp/tester-run/openbox.pid'
sleep 1

start_program() {
    as_tester sh -c 'kalvora-daily >/tmp/program.log 2>&1 &'
    for _ in $(seq 50); do
        main=$(as_tester xdotool search --onlyvisible --name '^Kalvora Daily$' 2>/dev/null | head -n1 || true)
        [ -n "$main" ] && return 0
        sleep 0.2
    done
    echo "the main window did not appear" >&2
    in_root cat /tmp/program.log >&2
    exit 1
}

start_program
sleep 2  # the location window of the start-up closes after one second
as_tester xdotool windowactivate --sync "$main" key --clearmodifiers alt+o
sleep 0.5
as_tester xdotool key Return  # "Standort"
sleep 1
location=$(as_tester xdotool search --onlyvisible --name '^Standort$' | head -n1)
[ -n "$location" ] || { echo "no location window" >&2; exit 1; }
# The name box (1080,75 twips) and "Speichern" (120,2760; 3015 x 300 twips) at 96 dpi.
as_tester xdotool mousemove --window "$location" 140 20 click 1 key ctrl+a type 'Teststadt am See'
as_tester xdotool mousemove --window "$location" 108 194 click 1
sleep 1
as_tester xdotool windowactivate --sync "$main" key --clearmodifiers alt+d
sleep 0.5
as_tester xdotool key Return  # "Beenden" (the only item of "Datei")
sleep 2

start_program
sleep 2
as_tester xdotool windowactivate --sync "$main" key --clearmodifiers alt+d Return || true
sleep 1

fail=0
saved=$(in_root sqlite3 /home/tester/.local/share/kalvora-daily/Orte/standort.db 'SELECT Name FROM Standortdaten')
echo "saved location: $saved"
[ "$saved" = "Teststadt am See" ] || { echo "the saved location is not in the user's data folder"; fail=1; }
shipped=$(in_root sqlite3 /usr/share/kalvora-daily/Orte/standort.db 'SELECT Name FROM Standortdaten')
[ "$saved" != "$shipped" ] || { echo "the shipped database was changed"; fail=1; }
verify=$(in_root dpkg --verify kalvora-daily || true)
[ -z "$verify" ] || { echo "dpkg --verify: $verify"; fail=1; }
for pid in openbox xvfb; do in_root sh -c "kill \$(cat /tmp/tester-run/$pid.pid)" || true; done
[ "$fail" = 0 ] && echo "End-to-end test on Debian 12 passed." || echo "End-to-end test on Debian 12 FAILED."
exit "$fail"
