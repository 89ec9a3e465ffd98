#!/usr/bin/env bash
# The speed goals, each a pair measured side by side in one run of kalvora-bench: the program's
# work and the bare library calls it makes. A pair's repetitions are interleaved at random, so
# that both sides meet the same state of the machine; its ratio is the mean CPU time of the
# program's side over the bare side's. Prints a table; ends with 1 when a ratio misses its goal
# and --check is given.
#
#   bench/ratios.sh [--repetitions 8] [--check] [folder]     (folder: build/bin by default)
set -uo pipefail

repetitions=8
check=false
folder=build/bin
while [ $# -gt 0 ]; do
    case $1 in
        --repetitions) repetitions=$2; shift 2 ;;
        --check) check=true; shift ;;
        *) folder=$1; shift ;;
    esac
done
bench="$folder/kalvora-bench"
[ -x "$bench" ] || { echo "no kalvora-bench at $folder (built with Google Benchmark)" >&2; exit 2; }

# program side, bare side, goal
pairs=(
    "BM_Pass BM_PassBareLibrary 1.10"
    "BM_Searches BM_SearchesBareLibrary 1.0"
    "BM_Suche BM_SucheBareSqlite 1.0"
    "BM_AlmanacYear BM_AlmanacYearLibrarySearches 1.5"
)
means=$(mktemp)
trap 'rm -f "$means"' EXIT
missed=0
printf '%-50s %8s %8s\n' "pair ($repetitions interleaved repetitions)" ratio goal
for pair in "${pairs[@]}"; do
    read -r program bare goal <<<"$pair"
    # Each pair in a run of its own: what one pair leaves behind in the library and the allocator
    # does not reach the next. The aggregates' lines read "<name>_mean <time> <unit> <cpu> <unit>
    # <iterations>".
    if ! "$bench" --benchmark_filter="^($program|$bare)\$" --benchmark_repetitions="$repetitions" \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
        --benchmark_format=console --benchmark_color=false 2>/dev/null |
        awk '$1 ~ /_mean$/ { sub(/_mean$/, "", $1); print $1, $4, $5 }' >"$means"; then
        echo "kalvora-bench failed on $program and $bare" >&2
        exit 2
    fi
    line=$(awk -v p="$program" -v b="$bare" -v goal="$goal" '
        function ns(t, unit) { return unit == "ms" ? t * 1e6 : unit == "us" ? t * 1e3 : unit == "s" ? t * 1e9 : t }
        $1 == p { pt = ns($2, $3) } $1 == b { bt = ns($2, $3) }
        END {
            if (pt == "" || bt == "" || bt == 0) { print "missing"; exit }
            r = pt / bt
            printf "%.3f %s\n", r, (r <= goal + 1e-9 ? "met" : "missed")
        }' "$means")
    if [ "$line" = missing ]; then
        echo "$program or $bare gave no time" >&2
        exit 2
    fi
    read -r ratio verdict <<<"$line"
    printf '%-50s %8s %8s  %s\n' "$program / $bare" "$ratio" "<= $goal" "$verdict"
    [ "$verdict" = met ] || missed=1
done
if $check && [ $missed = 1 ]; then exit 1; fi
exit 0
