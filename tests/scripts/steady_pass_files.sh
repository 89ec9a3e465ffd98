#!/usr/bin/env bash
# A steady pass opens no file and looks at none: the program runs on a private desktop, shown
# and then hidden in the tray (--tray), and `strace` lists every open, stat and kin of all its
# threads over a few 3-second passes once the start-up is done. The pictures are kept once read
# and the zone is watched, not looked at; the Swiss Ephemeris keeps its data files open between
# passes; nothing else may be touched either. The ephemeris files are counted apart, so that a
# failure says which of the two came back.
#
#   bash tests/scripts/steady_pass_files.sh <program folder>
set -uo pipefail

folder=$(cd "${1:-build/bin}" && pwd) || exit 2
repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../tools/xsession.sh
source "$repo/tools/xsession.sh"
[ -x "$folder/kalvora-daily" ] || { echo "no program at $folder" >&2; exit 2; }
command -v strace >/dev/null || { echo "strace is missing (tools/setup-deps.sh)" >&2; exit 2; }

work=$(mktemp -d)
trap 'xsession_stop; rm -rf "$work"' EXIT
fail() { xsession_fail_step "$*" "$work/trace"; }
step() { xsession_step "$@"; }

xsession_copy_program "$folder" "$work/bin" || exit 2
xsession_start "$work"
# A zone file the program must not keep looking at.
export TZ=Europe/Berlin
calls=openat,open,creat,stat,statx,newfstatat,fstat,lstat,access,faccessat,faccessat2,readlink,readlinkat
passes=3

for mode in shown tray; do
    step "$mode: $passes passes after the start-up touch no file"
    rm -rf "$HOME" && mkdir -p "$HOME"
    if [ "$mode" = tray ]; then xsession_program "$work/bin" --tray; else xsession_program "$work/bin"; fi
    xsession_wait 30 xdotool search --class kalvora-daily || fail "the program made no window"
    # The start-up: the location window closes after a second, the three searches follow the
    # first pass; the pictures of every sign are read by then.
    sleep 6
    xsession_program_ended && fail "the program ended at start"
    # -y names the file behind each descriptor.
    strace -f -y -qq -e trace="$calls" -o "$work/trace" -p "$program_pid" &
    strace_pid=$!
    sleep $((passes * 3 + 1))
    kill -INT "$strace_pid" 2>/dev/null
    wait "$strace_pid" 2>/dev/null
    xsession_program_ended && fail "the program ended while traced"
    grep -E '^[0-9]+ +[a-z0-9_]+\(' "$work/trace" >"$work/calls" || true
    # (the copy links the build's ephemeris folder; a descriptor is named by its real path)
    grep -F -e "$work/bin/Ephe" -e "$folder/Ephe" "$work/calls" >"$work/ephemeris" || true
    grep -vF -e "$work/bin/Ephe" -e "$folder/Ephe" "$work/calls" >"$work/others" || true
    echo "  $(wc -l <"$work/ephemeris") calls on the ephemeris files, $(wc -l <"$work/others") others"
    if [ -s "$work/ephemeris" ]; then
        sed -n '1,20p' "$work/ephemeris" >&2
        fail "$mode: the ephemeris files were opened or looked at $(wc -l <"$work/ephemeris") times in $passes passes"
    fi
    if [ -s "$work/others" ]; then
        sed -n '1,20p' "$work/others" >&2
        fail "$mode: $(wc -l <"$work/others") files opened or looked at in $passes passes"
    fi
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=""
done
echo "PASS"
