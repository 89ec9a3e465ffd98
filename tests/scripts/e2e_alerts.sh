#!/usr/bin/env bash
# The alerts on a desktop with a notification server: a private session bus with a stand-in
# server (notification-server, beside the test programs) that records every Notify call. The
# program starts hidden in the tray (--tray) with its clock set (--at) shortly before a change of
# the Moon, and the three Moon alerts switched on with a lead time of one minute. Its first alert
# must arrive at the change's second minus the lead time, with the Moon calendar's text as its
# summary and the change's local time as its body. Then the alerts' wall clock is stepped, as a
# user or a time sync steps it (KALVORA_DAILY_CLOCK_STEP_FILE): forward past the next change,
# which is then announced at once, back before it, which announces nothing again, and forward to
# shortly before the third change, which arrives at its second. No change comes twice.
# The server answers each call 6.5 s late, as a busy desktop may: the later alerts still come at
# their second while an answer is awaited, and none is taken as lost and shown again as a balloon.
#
#   bash tests/scripts/e2e_alerts.sh <program folder>
set -uo pipefail

folder=$(cd "${1:-build/bin}" && pwd) || exit 2
repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../tools/xsession.sh
source "$repo/tools/xsession.sh"
[ -x "$folder/kalvora-daily" ] || { echo "no program at $folder" >&2; exit 2; }
server_program="$folder/notification-server"
[ -x "$server_program" ] || { echo "no notification-server at $folder (built with the tests)" >&2; exit 2; }
for tool in dbus-daemon python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (tools/setup-deps.sh)" >&2; exit 2; }
done

work=$(mktemp -d)
server_pid=""
# (xsession_stop then waits for it with the rest, and ends the bus)
stop_server() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
}
trap 'stop_server; xsession_stop; rm -rf "$work"' EXIT
fail() { xsession_fail_step "$*" "$work/server.log"; }
step() { xsession_step "$@"; }

xsession_copy_program "$folder" "$work/bin" || exit 2
xsession_start "$work"
# Local time is UT: the calendar's UTC stamps are the clock readings of the program.
export TZ=UTC

xsession_session_bus || fail "the session bus did not start"
"$server_program" --delay-ms 6500 >"$work/server.log" 2>&1 &
server_pid=$!
xsession_wait 10 grep -qx ready "$work/server.log" || fail "the notification server did not start"

step "three changes of the Moon from the calendar, at least three minutes apart"
"$work/bin/kalvora-daily" --calendar --from 2027-01-10 --days 4 >"$work/moon.ics" ||
    fail "the calendar failed"
# "<UTC seconds since 1970> <summary>", from the calendar's DTSTART and SUMMARY.
python3 - "$work/moon.ics" >"$work/changes" <<'PY' || fail "no three changes in the calendar"
import re, sys, calendar, time
text = open(sys.argv[1], encoding="utf-8").read().replace("\r\n ", "").replace("\r\n", "\n")
events = []
for block in text.split("BEGIN:VEVENT")[1:]:
    start = re.search(r"^DTSTART:(\d{8}T\d{6})Z$", block, re.M).group(1)
    summary = re.search(r"^SUMMARY:(.*)$", block, re.M).group(1).replace("\\,", ",")
    events.append((calendar.timegm(time.strptime(start, "%Y%m%dT%H%M%S")), summary))
events.sort()
for i in range(len(events) - 2):
    a, b, c = events[i:i + 3]
    if b[0] - a[0] >= 180 and c[0] - b[0] >= 180 and (i == 0 or a[0] - events[i - 1][0] >= 180):
        for e in (a, b, c):
            print(e[0], e[1])
        sys.exit(0)
sys.exit(1)
PY
mapfile -t changes <"$work/changes"
c1=${changes[0]%% *}
c2=${changes[1]%% *}
c3=${changes[2]%% *}
for c in "${changes[@]}"; do echo "  $(date -u -d "@${c%% *}" '+%F %T') ${c#* }"; done

lead=60
mkdir -p "$XDG_CONFIG_HOME/kalvora-daily"
printf '[Erinnerungen]\nsign=true\nnakshatra=true\nphase=true\nvorlaufMinuten=1\n' \
    >"$XDG_CONFIG_HOME/kalvora-daily/kalvora-daily.conf"
export KALVORA_DAILY_CLOCK_STEP_FILE="$work/step"
echo 0 >"$work/step"

# The program's clock starts 15 s before the first alert.
at=$((c1 - lead - 15))
now_ms() { date +%s%3N; }
launched=$(now_ms)
xsession_program "$work/bin" --tray --at "$(date -u -d "@$at" '+%F %T')"

# The program's wall clock in Unix seconds at this moment, without a step.
program_wall() { echo $((at + ($(now_ms) - launched) / 1000)); }
# Steps the alerts' wall clock so that it reads `wall` now.
step_to() {
    local wall=$1
    echo $((wall - $(program_wall))) >"$work/step"
}
alerts() { grep -c '^notify ' "$work/server.log"; }
alert_count_is() { [ "$(alerts)" -eq "$1" ]; }
# Field n (1..5: id+time, app, icon, summary, body) of the nth alert.
alert_field() { grep '^notify ' "$work/server.log" | sed -n "$1p" | cut -f"$2"; }
alert_ms() { alert_field "$1" 1 | cut -d' ' -f2; }
# The nth alert came with change c's text, between from_ms and to_ms.
check_alert() {
    local n=$1 change=$2 from_ms=$3 to_ms=$4
    local summary=${change#* } second=${change%% *} arrived
    arrived=$(alert_ms "$n")
    [ "$(alert_field "$n" 2)" = "Kalvora Daily" ] || fail "alert $n: app name $(alert_field "$n" 2)"
    [ -n "$(alert_field "$n" 3)" ] || fail "alert $n names no icon"
    [ "$(alert_field "$n" 4)" = "$summary" ] ||
        fail "alert $n: summary \"$(alert_field "$n" 4)\", the calendar says \"$summary\""
    [ "$(alert_field "$n" 5)" = "um $(date -u -d "@$second" '+%T')" ] ||
        fail "alert $n: body \"$(alert_field "$n" 5)\""
    ((arrived >= from_ms && arrived <= to_ms)) ||
        fail "alert $n arrived at $arrived ms, not between $from_ms and $to_ms"
    echo "  alert $n \"$summary\" $((arrived - from_ms)) ms after the earliest moment"
}

step "hidden in the tray, the first alert arrives at its second"
xsession_wait 30 xdotool search --class kalvora-daily >/dev/null ||
    fail "the program made no window"
sleep 2
[ -z "$(xdotool search --onlyvisible --name '^Kalvora Daily$')" ] ||
    fail "--tray showed the main window"
xsession_program_ended && fail "the program ended at start"
alert_count_is 0 || fail "an alert came before its moment"
# Its moment on the real clock: 15 s after the start (the program starts after `launched`).
due=$((launched + 15000))
xsession_wait 25 alert_count_is 1 || fail "no alert for the first change"
check_alert 1 "${changes[0]}" "$due" $((due + 1500))

step "stepped forward past the second change's moment, that alert comes at once"
stepped=$(now_ms)
step_to $((c2 - lead + 5))
# The watch sees the step within a second.
xsession_wait 5 alert_count_is 2 || fail "no alert after the step past the second change"
check_alert 2 "${changes[1]}" "$stepped" $((stepped + 2500))

step "stepped back before it, it does not come again"
step_to $((c2 - lead - 8))
sleep 12
alert_count_is 2 || fail "an alert came twice: $(alert_field 3 4)"

step "stepped forward to ten seconds before the third alert, it arrives at its second"
before=$(now_ms)
step_to $((c3 - lead - 10))
shift_s=$(cat "$work/step")
due=$((launched + (c3 - lead - at - shift_s) * 1000))
((due >= before)) || fail "the step came too late for the check"
xsession_wait 20 alert_count_is 3 || fail "no alert for the third change"
check_alert 3 "${changes[2]}" "$due" $((due + 1500))
sleep 3
alert_count_is 3 || fail "more alerts than changes: $(alert_field 4 4)"

step "every late answer came, and no alert was taken as lost"
answers_are() { [ "$(grep -c '^answered ' "$work/server.log")" -eq "$1" ]; }
xsession_wait 10 answers_are 3 || fail "the server did not answer every call"
! grep -q "no notification" "$work/program.log" ||
    fail "a late answer was taken as a lost alert: $(grep "no notification" "$work/program.log")"

# Shown at the start and then minimised, the window goes into the tray while the program runs:
# its clock and labels rest from then on, and the next alert must still arrive at its second.
main_window_hidden() {
    [ -z "$(xdotool search --onlyvisible --name '^Kalvora Daily$')" ]
}
hidden_while_running_case() {
    step "shown, then minimised into the tray, an alert still arrives at its second"
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=""
    echo 0 >"$work/step"
    local before window due
    before=$(alerts)
    at=$((c1 - lead - 20))
    launched=$(now_ms)
    xsession_program "$work/bin" --at "$(date -u -d "@$at" '+%F %T')"
    xsession_wait 30 xdotool search --onlyvisible --name '^Kalvora Daily$' ||
        fail "the window was not shown"
    window=$(xdotool search --onlyvisible --name '^Kalvora Daily$' | head -n1)
    sleep 3
    xdotool windowminimize "$window"
    xsession_wait 5 main_window_hidden || fail "minimised, the window did not go into the tray"
    alert_count_is "$before" || fail "an alert came before its moment"
    due=$((launched + 20000))
    xsession_wait 30 alert_count_is $((before + 1)) || fail "no alert while hidden in the tray"
    check_alert $((before + 1)) "${changes[0]}" "$due" $((due + 1500))
}
hidden_while_running_case
echo "PASS"
