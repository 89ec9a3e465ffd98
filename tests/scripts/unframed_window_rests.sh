#!/usr/bin/env bash
# On a desktop without a window manager nobody frames the main window. The program watches for
# the frame for a few seconds after the window is shown and then rests as it does once a window
# is framed: it wakes about once a second for its clock, not ten times a second for a frame that
# never comes. Counted as voluntary context switches of all the program's threads.
#
#   bash tests/scripts/unframed_window_rests.sh <program folder>
set -uo pipefail

folder=$(cd "${1:-build/bin}" && pwd) || exit 2
repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../tools/xsession.sh
source "$repo/tools/xsession.sh"
[ -x "$folder/kalvora-daily" ] || { echo "no program at $folder" >&2; exit 2; }

work=$(mktemp -d)
trap 'xsession_stop; rm -rf "$work"' EXIT
fail() { xsession_fail_step "$*"; }
step() { xsession_step "$@"; }

xsession_copy_program "$folder" "$work/bin" || exit 2
xsession_start "$work"
export TZ=Europe/Berlin

step "the window manager of this desktop ends"
wm=""
for pid in "${xsession_pids[@]}"; do
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = openbox ] && wm=$pid
done
[ -n "$wm" ] || fail "no openbox to end"
kill "$wm"
wait "$wm" 2>/dev/null
kill -0 "$wm" 2>/dev/null && fail "openbox still runs"

step "the unframed window wakes the program about once a second"
xsession_program "$work/bin"
xsession_wait 30 xdotool search --class kalvora-daily || fail "the program made no window"
# The start-up steps and the frame watch are over by then.
sleep 8
xsession_program_ended && fail "the program ended at start"
wakeups() {
    cat /proc/"$program_pid"/task/*/status 2>/dev/null |
        awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}
seconds=9
before=$(wakeups)
sleep "$seconds"
after=$(wakeups)
xsession_program_ended && fail "the program ended while counted"
rate=$(awk -v a="$before" -v b="$after" -v s="$seconds" 'BEGIN { printf "%.2f", (b - a) / s }')
echo "  $rate wake-ups a second"
# Once a second for the clock, a little more at the passes; the frame watch alone was ten.
awk -v r="$rate" 'BEGIN { exit !(r <= 4) }' || fail "$rate wake-ups a second without a window manager"
kill "$program_pid" 2>/dev/null
wait "$program_pid" 2>/dev/null
program_pid=""
echo "PASS"
