#!/usr/bin/env bash
# The program speaks the user's language: English where the interface languages name English
# before German, German otherwise. German users and the C locale get the German texts byte for
# byte as recorded in program_language/ (help, messages, calendar, almanac, JSON report); the
# machine parts of the output (JSON keys, kinds, names) are the same in both languages.
# Argument: the program folder. RECORD=1 writes the German references instead of checking them.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
fixtures="$here/program_language"
program="$1/kalvora-daily"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A user without settings or databases of their own, in a fixed zone.
export TZ=Europe/Berlin XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work/home"
unset LANGUAGE LC_ALL LC_MESSAGES LANG QT_QPA_PLATFORM

# Runs the program with exactly the language variables given (NAME=value ...) before "--".
run() {
    local vars=()
    while [ "$1" != -- ]; do vars+=("$1"); shift; done
    shift
    env "${vars[@]}" "$program" "$@"
}

# Every output the references hold, into folder $1, for the language variables that follow.
outputs() {
    local out="$1"
    shift
    mkdir -p "$out"
    local status=0
    run "$@" -- --help >"$out/help.txt"
    {
        for bad in "--frobnicate" "--calendar --from" "--json --tray" \
                   "--calendar --from 2026-02-30 --days 3" "--calendar --from 2026-12-01 --days 0" \
                   "--almanac --lat 52.52" "--json --ut 2026-12-01T12:00:00" \
                   "--json --at 2026-12-01_12:00:00" "--almanac --date 2026-12-01 --lat 52.52 --lon 13.40 --ayanamsa 999"; do
            status=0
            # shellcheck disable=SC2086
            run "$@" -- $bad >/dev/null 2>"$work/stderr" || status=$?
            printf '%s -> %s: %s\n' "$bad" "$status" "$(cat "$work/stderr")"
        done
        # The window without any display to open on.
        status=0
        run "$@" DISPLAY= WAYLAND_DISPLAY= -- --at "2026-12-01 12:00:00" >/dev/null 2>"$work/stderr" ||
            status=$?
        printf '(window) -> %s: %s\n' "$status" "$(cat "$work/stderr")"
    } >"$out/errors.txt"
    # DTSTAMP is the moment of the run; everything else is fixed by the arguments.
    run "$@" -- --calendar --from 2026-12-01 --days 3 --lat 52.52 --lon 13.40 \
        --kinds sign,nakshatra,phase,voc,sunrise,moonset | grep -av '^DTSTAMP:' >"$out/calendar.ics"
    run "$@" -- --calendar --from 2026-12-01 --days 3 --lat 52.52 --lon 13.40 \
        --kinds sign,nakshatra,phase,voc,sunrise,moonset --format json >"$out/calendar.json"
    run "$@" -- --almanac --date 2026-12-01 --lat 52.52 --lon 13.40 >"$out/almanac.json"
    run "$@" -- --json --ut "2026-12-01 12:00:00" --lat 52.52 --lon 13.40 >"$out/report.json"
}

if [ "${RECORD:-0}" = 1 ]; then
    outputs "$fixtures" LANG=de_DE.UTF-8
    exit 0
fi

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# German, byte for byte as recorded, whatever says German or nothing at all. Where the locale
# itself is not German, the report's numbers follow its formats ("12.5" instead of "12,5"), so
# only the texts that carry no locale formats are compared there.
for vars in "LANG=de_DE.UTF-8" "LANG=C" "LC_ALL=C.UTF-8" "LANG=fr_FR.UTF-8" \
            "LANGUAGE=de:en LANG=en_US.UTF-8" "LC_MESSAGES=de_AT.UTF-8 LANG=en_GB.UTF-8"; do
    dir="$work/out-${vars// /_}"
    # shellcheck disable=SC2086
    outputs "$dir" $vars
    for file in "$fixtures"/*; do
        name=$(basename "$file")
        case "$vars:$name" in *en_US*:report.json | *en_GB*:report.json) continue ;; esac
        cmp -s "$file" "$dir/$name" ||
            fail "$vars: $name differs from the German reference: $(diff "$file" "$dir/$name" | head -5)"
    done
done

# English where English comes before German.
for vars in "LANG=en_US.UTF-8" "LANGUAGE=en:de LANG=en_US.UTF-8" "LANGUAGE=fr:en LANG=de_DE.UTF-8" \
            "LC_ALL=en_GB.UTF-8 LANG=de_DE.UTF-8"; do
    dir="$work/en-${vars// /_}"
    # shellcheck disable=SC2086
    outputs "$dir" $vars
    first=$(head -n 1 "$dir/help.txt")
    [ "$first" = "Usage: kalvora-daily [options]" ] || fail "$vars: help begins \"$first\""
    grep -q '^--frobnicate -> 2: Unknown option: --frobnicate' "$dir/errors.txt" ||
        fail "$vars: message for an unknown option: $(head -n 1 "$dir/errors.txt")"
    grep -q '^(window) -> 1: Kalvora Daily needs a graphical desktop' "$dir/errors.txt" ||
        fail "$vars: message of the window without a display: $(tail -n 1 "$dir/errors.txt")"
    if grep -aq 'Unbekannt\|Ungültig\|fehlt\|gehören' "$dir/errors.txt"; then
        fail "$vars: German messages: $(grep -a 'Unbekannt\|Ungültig\|fehlt\|gehören' "$dir/errors.txt")"
    fi
    grep -aq '^SUMMARY:Moon in Libra' "$dir/calendar.ics" ||
        fail "$vars: no SUMMARY \"Moon in Libra\""
    grep -aq '^SUMMARY:Sunrise' "$dir/calendar.ics" || fail "$vars: no SUMMARY \"Sunrise\""
    grep -aq '^X-WR-CALNAME:Moon calendar' "$dir/calendar.ics" || fail "$vars: calendar name"
    grep -aq '^DESCRIPTION:Local time 01.12.2026 ' "$dir/calendar.ics" ||
        fail "$vars: DESCRIPTION not in English"
    # The lunar titles are the Moon's own texts ("Mond in der Waage", "9. abnehmende").
    grep -aq '^CATEGORIES:Lunar phase' "$dir/calendar.ics" || fail "$vars: phase category"
    grep -aq '^CATEGORIES:Sunrise' "$dir/calendar.ics" || fail "$vars: sunrise category"
    if grep -a '^SUMMARY:Mond\|^DESCRIPTION:Ortszeit\|^SUMMARY:Sonnen\|^SUMMARY:.*abnehmend\|^CATEGORIES:\(Mond\|Sonne\)' "$dir/calendar.ics" \
        >"$work/german"; then
        fail "$vars: German in the calendar: $(head -n 3 "$work/german")"
    fi
    # Machine output: the same in every language.
    for name in calendar.json almanac.json; do
        cmp -s "$fixtures/$name" "$dir/$name" || fail "$vars: $name changed with the language"
    done
    python3 - "$fixtures/report.json" "$dir/report.json" <<'PY' || fail "$vars: report.json"
import json, sys

# The fields that carry the window's own texts follow the language; nothing else does. Numbers
# written as text follow the locale's formats, which may come with the language's locale.
texts = {"display", "angleText", "house", "phase", "nakshatra", "text", "time", "date",
         "weekday", "gmt", "phaseEnd", "nakshatraEnd", "moonSignEnd"}

def machine(value):
    if isinstance(value, dict):
        return {k: ("<text>" if k in texts else
                    v.replace(",", ".") if k == "seconds" else machine(v))
                for k, v in value.items()}
    if isinstance(value, list):
        return [machine(v) for v in value]
    return value

german, english = (json.load(open(p, encoding="utf-8")) for p in sys.argv[1:])
if machine(german) != machine(english):
    print("keys, numbers or names differ:")
    for name, (a, b) in {"de": (machine(german), None), "en": (machine(english), None)}.items():
        print(f"  {name}: {json.dumps(a, sort_keys=True)[:2000]}")
    sys.exit(1)
PY
done

[ "$failures" = 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "German and English as chosen by the interface languages"
