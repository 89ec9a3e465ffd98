#!/usr/bin/env bash
# The package as a new user meets it: builds the package (tools/check-package.sh), installs it
# into a clean Debian 12 root (debootstrap --variant=minbase), starts the program there as an
# ordinary user under Xvfb, saves a location through the location window (xdotool), starts the
# program again and finds the saved location in the user's data folder, while
# `dpkg --verify kalvora-daily` stays clean. Pictures of each step go to build-deb/e2e/.
#
#   sudo bash tools/e2e-debian-install.sh [root folder]
#
# Needs root (debootstrap, chroot, bind mounts) and Debian's mirror (DEBIAN_MIRROR). A root folder
# given is kept and reused; without one a fresh root is made and removed at the end. Where this
# machine cannot make a Debian root at all (no mirror, no mounts), the script says so and exits 77:
# skipped, not passed.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
skipped=77
[ "$(id -u)" = 0 ] || { echo "needs root (debootstrap, chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap

keep_root=1
root=${1:-}
if [ -z "$root" ]; then
    root=$(mktemp -d /var/tmp/kd-debian12.XXXXXX)
    chmod 755 "$root"  # the root of the system every user walks through
    keep_root=0
fi
shots="$repo/build-deb/e2e"
started=$(date +%s)
step() { echo "--- $*  [$(($(date +%s) - started)) s]"; }

mounted=()
cleanup() {
    local m
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        m=${mounted[i]}
        umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
    done
    if [ "$keep_root" = 0 ]; then
        # Never remove through a mount that is still there (the machine's /dev, /proc, /sys).
        if grep -q " $root/" /proc/mounts; then
            echo "$root still has mounts; left in place" >&2
        else
            rm -rf --one-file-system "$root"
        fi
    fi
}
trap cleanup EXIT

step "package"
bash tools/check-package.sh
deb=$(ls "$repo"/build-deb/kalvora-daily_*.deb)

step "Debian 12 root in $root"
if [ ! -x "$root/usr/bin/apt-get" ]; then
    if ! debootstrap --variant=minbase bookworm "$root" "$mirror" >"$repo/build-deb/debootstrap.log" 2>&1; then
        tail -n 5 "$repo/build-deb/debootstrap.log" >&2
        echo "SKIPPED: no Debian 12 root could be made here (mirror $mirror)" >&2
        exit "$skipped"
    fi
fi
for fs in proc sys dev dev/pts; do
    mount --bind "/$fs" "$root/$fs" || { echo "SKIPPED: no bind mounts here" >&2; exit "$skipped"; }
    mounted+=("$root/$fs")
done

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"; }
step "install the package as apt installs it (with its recommendations)"
cp "$deb" "$root/tmp/kalvora-daily.deb"
in_root apt-get update -qq || { echo "SKIPPED: the Debian mirror cannot be read from the root" >&2; exit "$skipped"; }
in_root apt-get install -y -qq /tmp/kalvora-daily.deb >/dev/null
in_root apt-get install -y -qq --no-install-recommends xvfb xdotool sqlite3 openbox x11-apps >/dev/null
in_root id tester >/dev/null 2>&1 || in_root useradd -m tester

# The user's session: a private X server and a window manager, then the program.
as_tester() { chroot --userspec=tester:tester "$root" /usr/bin/env -i HOME=/home/tester \
    PATH=/usr/bin:/bin LC_ALL=C.UTF-8 DISPLAY=:57 XDG_RUNTIME_DIR=/tmp/tester-run "$@"; }
in_root install -d -o tester -g tester -m 700 /tmp/tester-run
as_tester sh -c 'Xvfb :57 -screen 0 1280x1024x24 -nolisten tcp >/tmp/xvfb.log 2>&1 &
                 echo $! >/tmp/tester-run/xvfb.pid'
sleep 2
as_tester sh -c 'openbox --sm-disable >/tmp/openbox.log 2>&1 & echo $! >/tmp/tester-run/openbox.pid'
sleep 1
stop_session() {
    for pid in openbox xvfb; do in_root sh -c "kill \$(cat /tmp/tester-run/$pid.pid)" || true; done
}

mkdir -p "$shots"
shot() {
    as_tester sh -c "xwd -root -silent >/tmp/shot.xwd" &&
        { convert "xwd:$root/tmp/shot.xwd" "$shots/$1.png" 2>/dev/null ||
          cp "$root/tmp/shot.xwd" "$shots/$1.xwd"; } || true
}
fail() {
    echo "FAIL: $*" >&2
    shot failure
    echo "--- program output" >&2
    in_root cat /tmp/program.log >&2 || true
    stop_session
    exit 1
}

start_program() {
    as_tester sh -c 'kalvora-daily >/tmp/program.log 2>&1 &'
    for _ in $(seq 50); do
        main=$(as_tester xdotool search --onlyvisible --name '^Kalvora Daily$' 2>/dev/null | head -n1 || true)
        [ -n "$main" ] && return 0
        sleep 0.2
    done
    fail "the main window did not appear"
}
program_running() { in_root pgrep -u tester -x kalvora-daily >/dev/null; }
quit_program() {
    as_tester xdotool windowactivate --sync "$main" key --clearmodifiers alt+d
    sleep 0.5
    as_tester xdotool key Return  # "Beenden", the only item of "Datei"
    for _ in $(seq 25); do program_running || return 0; sleep 0.2; done
    fail "the program did not end through \"Beenden\""
}

step "first start as user tester"
start_program
sleep 2  # the location window of the start-up closes after one second
shot 1-first-start
as_tester xdotool windowactivate --sync "$main" key --clearmodifiers alt+o
sleep 0.5
as_tester xdotool key Return  # "Standort", the first item of "Orte"
sleep 1
location=$(as_tester xdotool search --onlyvisible --name '^Standort$' | head -n1 || true)
[ -n "$location" ] || fail "\"Standort\" did not open the location window"

step "save a location through the location window"
# The name box (1080,75 twips) and "Speichern" (120,2760; 3015 x 300 twips) at 96 dpi.
as_tester xdotool mousemove --window "$location" 140 20 click 1 key ctrl+a type 'Teststadt am See'
as_tester xdotool mousemove --window "$location" 108 194 click 1
sleep 1
shot 2-saved
quit_program

step "second start"
start_program
sleep 2
shot 3-second-start
quit_program
stop_session

step "checks"
failed=0
check() { echo "FAIL: $*"; failed=1; }
data=/home/tester/.local/share/kalvora-daily/Orte
saved=$(in_root sqlite3 "$data/standort.db" 'SELECT Name FROM Standortdaten')
echo "saved location in $data/standort.db: $saved"
[ "$saved" = "Teststadt am See" ] || check "the saved location is not in the user's data folder"
owner=$(in_root stat -c %U "$data/standort.db")
[ "$owner" = tester ] || check "the user's location database belongs to $owner"
shipped=$(in_root sqlite3 /usr/share/kalvora-daily/Orte/standort.db 'SELECT Name FROM Standortdaten')
[ "$saved" != "$shipped" ] || check "the shipped database was changed"
verify=$(in_root dpkg --verify kalvora-daily || true)
[ -z "$verify" ] || check "dpkg --verify: $verify"
echo "dpkg --verify kalvora-daily: ${verify:-clean}"
errors=$(in_root cat /tmp/program.log)
[ -z "$errors" ] || echo "program output of the second start: $errors"

step "done"
if [ "$failed" = 0 ]; then echo "End-to-end test on Debian 12 passed."; else echo "End-to-end test on Debian 12 FAILED."; fi
exit "$failed"
