#!/usr/bin/env bash
# What keeping the clock open costs, on a private desktop (Xvfb, openbox and a trayer
# notification area, tools/xsession.sh): for each program folder given, the visible main window
# and the program hidden in the tray (--tray), and once a bare Qt window that writes one label
# every second (kalvora-bare-label, built with the benchmarks: the floor). Each is measured for
# the seconds given after its start-up has settled:
#   - CPU: the scheduler's run time of all threads (/proc/<pid>/task/*/schedstat, in
#     nanoseconds; utime + stime come in ticks of 10 ms, a quarter of the goal over 40 s), as a
#     share of one core;
#   - wake-ups per second: voluntary context switches summed over /proc/<pid>/task/*/status;
#   - files per 3-second pass: calls of open/openat/stat/statx/newfstatat/fstat/lstat/access/
#     faccessat/readlink(at) over a further stretch under `strace -f -c`, divided by the passes.
# Prints a table; ends with 1 when a program folder misses a goal (visible <= 0.15 % of a core;
# tray <= 0.05 % and <= 1 wake-up a second; no file per pass) and --check is given.
#
#   bench/idle_cost.sh [--seconds 40] [--strace-seconds 15] [--check] folder [folder...]
#   bench/idle_cost.sh /work/main/build/bin build/bin
set -uo pipefail

seconds=40
strace_seconds=15
settle=8
check=false
folders=()
while [ $# -gt 0 ]; do
    case $1 in
        --seconds) seconds=$2; shift 2 ;;
        --strace-seconds) strace_seconds=$2; shift 2 ;;
        --check) check=true; shift ;;
        *) folders+=("$1"); shift ;;
    esac
done
[ ${#folders[@]} -gt 0 ] || folders=(build/bin)
repo=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../tools/xsession.sh
source "$repo/tools/xsession.sh"
command -v strace >/dev/null || { echo "strace is missing (tools/setup-deps.sh)" >&2; exit 2; }
for folder in "${folders[@]}"; do
    [ -x "$folder/kalvora-daily" ] || { echo "no program at $folder" >&2; exit 2; }
done
bare="${folders[-1]}/kalvora-bare-label"
[ -x "$bare" ] || { echo "no kalvora-bare-label at ${folders[-1]} (built with the benchmarks)" >&2; exit 2; }

work=$(mktemp -d)
trap 'xsession_stop; rm -rf "$work"' EXIT
xsession_start "$work"
export TZ=${TZ:-Europe/Berlin}
file_calls=openat,open,stat,statx,newfstatat,fstat,lstat,access,faccessat,faccessat2,readlink,readlinkat

cpu_ns() {
    # The first field: nanoseconds on a CPU. (A thread that ends within the window takes its
    # time with it; the programs here keep theirs.)
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.0f\n", n }'
}
wakeups() {
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

# measure <name> <pid>: prints "name cpu% wakeups/s files/pass".
measure() {
    local name=$1 pid=$2 t0 t1 w0 w1 n0 n1 files summary
    summary="$work/strace.$(tr -c 'A-Za-z0-9\n' '_' <<<"$name")"
    sleep "$settle"
    kill -0 "$pid" 2>/dev/null || { echo "$name ended early" >&2; cat "$xsession_work/program.log" >&2; return 1; }
    t0=$(cpu_ns "$pid") w0=$(wakeups "$pid") n0=$(date +%s%N)
    sleep "$seconds"
    t1=$(cpu_ns "$pid") w1=$(wakeups "$pid") n1=$(date +%s%N)
    strace -f -c -e trace="$file_calls" -o "$summary" -p "$pid" 2>/dev/null &
    local strace_pid=$!
    sleep "$strace_seconds"
    kill -INT "$strace_pid" 2>/dev/null
    wait "$strace_pid" 2>/dev/null
    # The summary's last line: % time, seconds, usecs/call, calls, [errors,] "total".
    files=$(awk '$NF == "total" { print $4 }' "$summary")
    awk -v name="$name" -v t0="$t0" -v t1="$t1" -v w0="$w0" -v w1="$w1" -v n0="$n0" -v n1="$n1" \
        -v files="${files:-0}" -v ss="$strace_seconds" 'BEGIN {
        wall = (n1 - n0) / 1e9
        printf "%-34s %9.3f %12.2f %14.2f\n", name, 100 * (t1 - t0) / 1e9 / wall, (w1 - w0) / wall,
               files / (ss / 3)
    }'
}

printf "%-34s %9s %12s %14s\n" "program (seconds: $seconds)" "CPU %" "wake-ups/s" "files/pass"
results="$work/results"
: >"$results"
for folder in "${folders[@]}"; do
    label=$(cd "$folder" && pwd | awk -F/ '{ print $(NF - 2) "/" $(NF - 1) "/" $NF }')
    for mode in visible tray; do
        rm -rf "$work/bin" "$work/home"
        mkdir -p "$HOME"
        xsession_copy_program "$(cd "$folder" && pwd)" "$work/bin" >/dev/null || exit 2
        if [ "$mode" = tray ]; then xsession_program "$work/bin" --tray; else xsession_program "$work/bin"; fi
        line=$(measure "$mode $label" "$program_pid") || exit 1
        echo "$line" | tee -a "$results"
        kill "$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
        program_pid=""
    done
done
QT_QPA_PLATFORM=xcb "$bare" >"$work/bare.log" 2>&1 &
program_pid=$!
measure "bare Qt label (floor)" "$program_pid" || exit 1

$check || exit 0
# The goals, for the last folder given.
last=$(cd "${folders[-1]}" && pwd | awk -F/ '{ print $(NF - 2) "/" $(NF - 1) "/" $NF }')
awk -v tail="$last" '
    index($0, "visible " tail) == 1 && ($(NF - 2) > 0.15 || $NF > 0) { bad = 1; print "goal missed: " $0 }
    index($0, "tray " tail) == 1 && ($(NF - 2) > 0.05 || $(NF - 1) > 1 || $NF > 0) { bad = 1; print "goal missed: " $0 }
    END { exit bad }' "$results"
