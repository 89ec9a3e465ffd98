#!/usr/bin/env bash
# tools/check-translations.sh on a small tree of its own: it passes a complete catalogue, and it
# fails, naming the text, when a source text is missing from the catalogue or its entry is
# unfinished; --update brings a new text in as unfinished. Argument: the program folder (unused).
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tree="$work/tree"
mkdir -p "$tree"/{base,uikit,timebase,ephemeris,places,engine,app} "$tree/translations"
cat >"$tree/engine/texts.cpp" <<'CPP'
#include <QCoreApplication>
QString sunrise() { return QCoreApplication::translate("kd::Texts", "Sonnenaufgang"); }
CPP
cat >"$tree/translations/kalvora-daily_en.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>kd::Texts</name>
    <message>
        <source>Sonnenaufgang</source>
        <translation>Sunrise</translation>
    </message>
</context>
</TS>
TS
check() { KD_SOURCE_ROOT="$tree" bash "$repo/tools/check-translations.sh" "$@" >"$work/out" 2>&1; }
failures=0
fail() {
    echo "FAIL: $*" >&2
    sed 's/^/    /' "$work/out" >&2
    failures=$((failures + 1))
}

check || fail "a complete catalogue is refused"

# A new text in the sources, not in the catalogue.
cat >>"$tree/engine/texts.cpp" <<'CPP'
QString sunset() { return QCoreApplication::translate("kd::Texts", "Sonnenuntergang"); }
CPP
if check; then fail "a missing text passes"; fi
grep -q 'kd::Texts: Sonnenuntergang' "$work/out" || fail "the missing text is not named"
if grep -q 'Sonnenaufgang' "$work/out"; then fail "a translated text is named"; fi
if grep -q Sonnenuntergang "$tree/translations/kalvora-daily_en.ts"; then
    fail "the check wrote the catalogue"
fi

# --update brings it in unfinished: still refused, until it has its English.
check --update || fail "--update failed"
grep -q '<source>Sonnenuntergang</source>' "$tree/translations/kalvora-daily_en.ts" ||
    fail "--update did not add the new text"
grep -q '<translation>Sunrise</translation>' "$tree/translations/kalvora-daily_en.ts" ||
    fail "--update lost a translation"
if check; then fail "an unfinished entry passes"; fi
grep -q 'kd::Texts: Sonnenuntergang' "$work/out" || fail "the unfinished entry is not named"
sed -i 's|<translation type="unfinished"></translation>|<translation>Sunset</translation>|' \
    "$tree/translations/kalvora-daily_en.ts"
check || fail "the filled catalogue is refused"

# A text gone from the sources does not hold the check up.
sed -i '/Sonnenaufgang/d' "$tree/engine/texts.cpp"
check || fail "a text no longer in the sources is refused"

[ "$failures" = 0 ] || exit 1
echo "The catalogue check finds missing and unfinished texts"
