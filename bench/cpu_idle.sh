#!/usr/bin/env bash
# An always-open clock must cost nothing: runs the main window live under a virtual X server
# and reads the process's CPU time (utime + stime from /proc/<pid>/stat) over a stretch of
# seconds after a short warm-up. Fails when the average exceeds the limit (percent of one core).
#
#   bench/cpu_idle.sh [program folder] [seconds] [limit percent]
#   bench/cpu_idle.sh build/bin 60 1
set -euo pipefail

folder=${1:-build/bin}
seconds=${2:-60}
limit=${3:-1}
warmup=5
program="$folder/kalvora-daily"
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing (tools/setup-deps.sh)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to the descriptor.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 2; }
display=":$(head -n1 "$work/display")"

DISPLAY=$display "$program" >"$work/program.log" 2>&1 &
program_pid=$!

ticks() {
    # Fields after the command name (which may hold blanks): utime is the 14th, stime the 15th.
    local rest
    rest=$(sed 's/^.*) //' "/proc/$program_pid/stat")
    awk '{ print $12 + $13 }' <<<"$rest"
}

sleep "$warmup"
kill -0 "$program_pid" 2>/dev/null || { echo "the program ended early" >&2; cat "$work/program.log" >&2; exit 1; }
hz=$(getconf CLK_TCK)
start_ticks=$(ticks)
start_ns=$(date +%s%N)
sleep "$seconds"
kill -0 "$program_pid" 2>/dev/null || { echo "the program ended early" >&2; exit 1; }
end_ticks=$(ticks)
end_ns=$(date +%s%N)

awk -v t0="$start_ticks" -v t1="$end_ticks" -v n0="$start_ns" -v n1="$end_ns" -v hz="$hz" \
    -v limit="$limit" -v warmup="$warmup" -v all="$end_ticks" 'BEGIN {
    wall = (n1 - n0) / 1e9
    cpu = (t1 - t0) / hz
    percent = 100 * cpu / wall
    printf "CPU %.2f s in %.1f s live: %.3f %% of one core (limit %s %%); %.2f s CPU in all, start-up included\n",
           cpu, wall, percent, limit, all / hz
    exit(percent <= limit ? 0 : 1)
}'
