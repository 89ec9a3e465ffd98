#!/usr/bin/env bash
# tools/check-layers.sh on a small tree of its own: the settings file's QSettings is allowed in
# app/ only, whether a file below includes it or only names it. Argument: the program folder
# (unused). The project's own tree is checked by the test command itself.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tree="$work/tree"
mkdir -p "$tree"/{tools,engine,app/settings}
cp "$repo/tools/check-layers.sh" "$tree/tools/"
cat >"$tree/app/settings/reader.cpp" <<'CPP'
#include <QSettings>
CPP
cat >"$tree/engine/value.h" <<'CPP'
struct Value {};
CPP
git -C "$tree" init -q

failures=0
check() { bash "$tree/tools/check-layers.sh" >"$work/out" 2>&1; }
if ! check; then
    echo "FAIL: QSettings in app/ is refused:"
    cat "$work/out"
    failures=$((failures + 1))
fi
for text in '#include <QSettings>' 'class QSettings;' '#include <QtCore/QSettings>'; do
    printf '%s\n' "$text" >"$tree/engine/reader.h"
    if check; then
        echo "FAIL: \"$text\" in engine/ passes"
        failures=$((failures + 1))
    elif ! grep -q 'engine/reader.h' "$work/out"; then
        echo "FAIL: the report of \"$text\" does not name the file:"
        cat "$work/out"
        failures=$((failures + 1))
    fi
done
rm "$tree/engine/reader.h"

[ "$failures" -eq 0 ] || exit 1
echo "check-layers: QSettings only in app/"
