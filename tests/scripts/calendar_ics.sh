#!/usr/bin/env bash
# The moon calendar's iCalendar output as a real calendar program reads it: parsed by an
# independent parser (python3-icalendar), every physical line at most 75 octets and ended with
# CRLF, and event for event the same changes as the JSON output. Argument: the program folder.
set -euo pipefail
program="$1/kalvora-daily"
# Debian's interpreter, which the python3-icalendar package installs into.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for zone in Europe/Berlin America/New_York Australia/Sydney; do
    TZ="$zone" LC_ALL=C.UTF-8 "$program" --calendar --from 2027-01-01 --days 120 > "$work/mond.ics"
    TZ="$zone" LC_ALL=C.UTF-8 "$program" --calendar --from 2027-01-01 --days 120 --format json > "$work/mond.json"
    "$python" - "$work/mond.ics" "$work/mond.json" "$zone" <<'PY'
import datetime
import json
import sys

import icalendar

ics_path, json_path, zone = sys.argv[1:]
raw = open(ics_path, "rb").read()
changes = json.load(open(json_path, encoding="utf-8"))
errors = []

lines = raw.split(b"\r\n")
if lines[-1] != b"":
    errors.append("the file does not end with CRLF")
for n, line in enumerate(lines[:-1], 1):
    if b"\n" in line or b"\r" in line:
        errors.append(f"line {n}: a bare line break")
    if len(line) > 75:
        errors.append(f"line {n}: {len(line)} octets")
    line.decode("utf-8")  # folding never splits a character

calendar = icalendar.Calendar.from_ical(raw)
events = [c for c in calendar.walk() if c.name == "VEVENT"]
if len(events) != len(changes):
    errors.append(f"{len(events)} events, {len(changes)} changes in the JSON")

summaries = {
    "sign": ["Mond im Widder", "Mond im Stier", "Mond in den Zwillingen", "Mond im Krebs",
             "Mond im Löwen", "Mond in der Jungfrau", "Mond in der Waage", "Mond im Skorpion",
             "Mond im Schützen", "Mond im Steinbock", "Mond im Wassermann", "Mond in den Fischen"],
}
categories = {"sign": "Mondzeichen", "nakshatra": "Nakshatra", "phase": "Mondphase"}
uids = set()
for event, change in zip(events, changes):
    start = event.decoded("DTSTART")
    ut = datetime.datetime.strptime(change["ut"], "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=datetime.timezone.utc)
    if start != ut:
        errors.append(f"DTSTART {start} against {ut}")
    if start.utcoffset() != datetime.timedelta(0):
        errors.append(f"DTSTART {start} is not UTC")
    kind, index, name = change["kind"], change["index"], change["name"]
    if kind == "sign":
        want = summaries["sign"][index - 1]
    elif kind == "nakshatra":
        want = "Nakshatra " + name
    elif index == 1:
        want = "Neumond exakt"
    elif index == 16:
        want = "Vollmond exakt"
    else:
        want = name
    if str(event["SUMMARY"]) != want:
        errors.append(f"SUMMARY {event['SUMMARY']!r} against {want!r}")
    cats = event.get("CATEGORIES")
    cat_values = [str(c) for c in (cats.cats if hasattr(cats, "cats") else [cats])]
    if cat_values != [categories[kind]]:
        errors.append(f"CATEGORIES {cat_values} for {kind}")
    uid = str(event["UID"])
    if kind not in uid or start.strftime("%Y%m%dT%H%M%SZ") not in uid:
        errors.append(f"UID {uid} does not name kind and UT")
    uids.add(uid)
    if "DTSTAMP" not in event:
        errors.append("an event without DTSTAMP")
if len(uids) != len(events):
    errors.append("UIDs are not unique")
kinds = {c["kind"] for c in changes}
if kinds != {"sign", "nakshatra", "phase"}:
    errors.append(f"kinds {kinds}")
if not any(c["kind"] == "phase" and c["index"] == 16 for c in changes):
    errors.append("no full moon in 120 days")
if errors:
    print(zone + ":\n  " + "\n  ".join(errors[:20]))
    sys.exit(1)
print(f"{zone}: {len(events)} events parse and agree with the JSON")
PY
done
