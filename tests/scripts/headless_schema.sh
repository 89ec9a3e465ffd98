#!/usr/bin/env bash
# The reports of --json --ut, --at and --local all follow docs/headless.schema.json, and the
# schema is strict enough to refuse a report with a key of the old window-control names.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
program="$1/kalvora-daily"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export TZ=Europe/Berlin LC_ALL=C.UTF-8
"$program" --json --ut "2026-12-16 12:34:56" --lat 53.55 --lon 9.99 >"$work/ut.json"
"$program" --json --at "2026-12-16 13:34:56" >"$work/at.json"
"$program" --json --at "2026-12-16 13:34:56" --local "2026-10-25 02:30:00" >"$work/local.json"

python3 - "$repo/docs/headless.schema.json" "$work" <<'PY'
import copy, json, sys
import jsonschema

schema = json.load(open(sys.argv[1]))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
errors = []
reports = {}
for name in ("ut", "at", "local"):
    report = json.load(open(f"{sys.argv[2]}/{name}.json"))
    reports[name] = report
    for e in validator.iter_errors(report):
        errors.append(f"--{name}: {e.json_path}: {e.message}")

# Each mode carries what it promises: the pass alone, then clock and events, then chosenUt.
if "clock" in reports["ut"] or "events" in reports["ut"]:
    errors.append("--ut carries clock or events")
if not {"clock", "events"} <= reports["at"].keys() or "chosenUt" in reports["at"]:
    errors.append("--at lacks clock or events, or carries chosenUt")
if "chosenUt" not in reports["local"]:
    errors.append("--local lacks chosenUt")

# The schema refuses what version 1 wrote and what a script could not rely on.
bad = []
old = copy.deepcopy(reports["at"]); old["LabelNowT"] = "13:34:56"; bad.append(("old key", old))
v1 = copy.deepcopy(reports["at"]); v1["schemaVersion"] = 1; bad.append(("version 1", v1))
v2 = copy.deepcopy(reports["at"]); v2["bodies"]["sonne"] = v2["bodies"].pop("sun")
bad.append(("a version 2 body key", v2))
ruler2 = copy.deepcopy(reports["at"]); ruler2["clock"]["dayRuler"] = "merkur"
bad.append(("a version 2 day ruler", ruler2))
path = copy.deepcopy(reports["at"]); path["clock"]["dayRuler"] = "/x/Img/merkur.gif"
bad.append(("ruler as a path", path))
no_event = copy.deepcopy(reports["at"]); del no_event["events"]["sign"]; bad.append(("no sign", no_event))
for what, report in bad:
    if validator.is_valid(report):
        errors.append(f"the schema accepts a report with {what}")

if errors:
    print("\n".join(errors))
    sys.exit(1)
print("the three headless reports follow docs/headless.schema.json")
PY
