#!/usr/bin/env bash
# The calendar's JSON follows docs/calendar.schema.json for every kind --kinds knows, the schema
# names exactly those kinds, and it refuses an entry of a kind the program does not know.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
program="$1/kalvora-daily"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export TZ=Europe/Berlin LC_ALL=C.UTF-8
# The kinds as the program lists them when it refuses an unknown one: "(... aus a, b, c)".
status=0
"$program" --calendar --from 2026-12-01 --days 1 --kinds tide >/dev/null 2>"$work/refusal" ||
    status=$?
[ "$status" = 2 ] || { echo "--kinds tide exits $status, not 2"; exit 1; }
kinds=$(sed -n 's/.*Liste aus \(.*\))$/\1/p' "$work/refusal" | tr -d ' ')
[ -n "$kinds" ] || { echo "no list of kinds in: $(cat "$work/refusal")"; exit 1; }
"$program" --calendar --from 2026-12-01 --days 7 --lat 52.52 --lon 13.40 --kinds "$kinds" \
    --format json >"$work/all.json"
# The sky events are rarer: two months with a solar and a lunar eclipse seen from Berlin (and
# with both turns of the Moon's declination and both nodes).
sky=ingress,station,perigee,apogee,eclipse,element,ascending,descending,node
"$program" --calendar --from 2026-08-01 --days 60 --lat 52.52 --lon 13.40 --kinds "$sky" \
    --format json >"$work/sky.json"

python3 - "$repo/docs/calendar.schema.json" "$work/all.json" "$kinds" "$work/sky.json" <<'PY'
import copy, json, sys
import jsonschema

schema = json.load(open(sys.argv[1]))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
entries = json.load(open(sys.argv[2])) + json.load(open(sys.argv[4]))
kinds = sys.argv[3].split(",")
errors = [f"{e.json_path}: {e.message}" for e in validator.iter_errors(entries)]

if schema["items"]["properties"]["kind"]["enum"] != kinds:
    errors.append(f"the schema names {schema['items']['properties']['kind']['enum']}, --kinds {kinds}")
seen = {e["kind"] for e in entries}
if seen != set(kinds):
    errors.append(f"a week in Berlin (and two months of sky events) lacks {sorted(set(kinds) - seen)}")

def first(kind):
    return next(e for e in entries if e["kind"] == kind)

bad = []
tide = copy.deepcopy(first("sign")); tide["kind"] = "tide"; bad.append(("an unknown kind", tide))
upper = copy.deepcopy(first("sign")); upper["kind"] = "Sign"; bad.append(("a key in capitals", upper))
german = copy.deepcopy(first("voc")); german["kind"] = "mondOhneKurs"; bad.append(("a German key", german))
no_end = copy.deepcopy(first("voc")); del no_end["end"]; bad.append(("a void without its end", no_end))
sign_end = copy.deepcopy(first("sign")); sign_end["end"] = first("voc")["end"]
bad.append(("a sign with an end", sign_end))
sign13 = copy.deepcopy(first("sign")); sign13["index"] = 13; bad.append(("a 13th sign", sign13))
rise_index = copy.deepcopy(first("sunrise")); rise_index["index"] = 1
bad.append(("a sunrise with a value", rise_index))
station = copy.deepcopy(first("station")); del station["direction"]
bad.append(("a station without its direction", station))
ingress0 = copy.deepcopy(first("ingress")); ingress0["index"] = 0
bad.append(("an ingress into no sign", ingress0))
eclipse = copy.deepcopy(first("eclipse")); del eclipse["maximum"]
bad.append(("an eclipse without its maximum", eclipse))
eclipse_body = copy.deepcopy(first("eclipse")); eclipse_body["body"] = "mars"
bad.append(("an eclipse of Mars", eclipse_body))
perigee = copy.deepcopy(first("perigee")); perigee["body"] = "moon"
bad.append(("a perigee with a body", perigee))
node = copy.deepcopy(first("node")); node["direction"] = "retrograde"
bad.append(("a node crossing turning retrograde", node))
station_north = copy.deepcopy(first("station")); station_north["direction"] = "north"
bad.append(("a station at a node", station_north))
element = copy.deepcopy(first("element")); del element["plantPart"]
bad.append(("an element without its plant part", element))
element0 = copy.deepcopy(first("element")); element0["index"] = 0
bad.append(("an element of no sign", element0))
turn = copy.deepcopy(first("ascending")); turn["element"] = "fire"
bad.append(("an ascending Moon with an element", turn))
for what, entry in bad:
    if validator.is_valid([entry]):
        errors.append(f"the schema accepts {what}")

if errors:
    print("\n".join(errors))
    sys.exit(1)
print(f"{len(entries)} calendar entries of {len(kinds)} kinds follow docs/calendar.schema.json")
PY
