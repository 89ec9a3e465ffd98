#!/usr/bin/env bash
# Checks that the English catalogue translations/kalvora-daily_en.ts is complete: lupdate reads
# every source text of the program into a temporary copy of it, and the check fails, naming each
# one, when a text is missing from the catalogue or its entry is unfinished (no English yet).
# --update writes the catalogue itself instead (new texts as unfinished entries, texts no longer
# in the sources dropped), for a developer to fill in.
set -euo pipefail
# KD_SOURCE_ROOT checks another tree laid out like this repository (the check's own test does).
cd "${KD_SOURCE_ROOT:-$(dirname "$0")/..}"
catalogue=translations/kalvora-daily_en.ts
sources=(base uikit timebase ephemeris places engine app)

lupdate=$(command -v lupdate || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
if [ ! -x "$lupdate" ]; then
    echo "lupdate not found: install qt6-l10n-tools (bash tools/setup-deps.sh)" >&2
    exit 1
fi
# Guesses from similar texts would look like translations; an entry is English only when a
# person wrote it.
run_lupdate() {
    "$lupdate" -silent -no-obsolete -locations none -source-language de -target-language en -I . \
        -disable-heuristic sametext -disable-heuristic similartext -disable-heuristic number \
        "${sources[@]}" -ts "$1"
}

if [ "${1:-}" = --update ]; then
    run_lupdate "$catalogue"
    echo "Updated $catalogue"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$catalogue" "$work/catalogue.ts"
run_lupdate "$work/catalogue.ts" 2>"$work/lupdate.log" || { cat "$work/lupdate.log" >&2; exit 1; }

status=0
python3 - "$work/catalogue.ts" <<'PY' || status=$?
import sys
import xml.etree.ElementTree as ET

missing = []
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") == "unfinished" or not translation.text:
            source = message.findtext("source").replace("\n", "\\n")
            missing.append(f"  {name}: {source}")
if missing:
    print(f"The English catalogue lacks {len(missing)} translation(s) "
          "(bash tools/check-translations.sh --update adds new texts to it):")
    print("\n".join(missing))
    sys.exit(1)
print("English catalogue: every source text is translated.")
PY
if [ "$status" != 0 ] && [ -s "$work/lupdate.log" ]; then
    # A text lupdate could not place (a tr() outside a Q_OBJECT class) lands in the wrong context.
    echo "lupdate's warnings:"
    cat "$work/lupdate.log"
fi
exit "$status"
