#!/usr/bin/env bash
# The desktop menu entry is valid, starts the installed program and names an icon that exists
# in every size of the icon theme, each of its own size.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
entry="$repo/data/desktop/kalvora-daily.desktop"
icons="$repo/data/desktop/icons/hicolor"
fail=0

desktop-file-validate "$entry" || fail=1

value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Exec)" = "kalvora-daily" ] || { echo "Exec is not the installed program"; fail=1; }
[ "$(value Name)" = "Kalvora Daily" ] || { echo "Name is not the product's"; fail=1; }
icon="$(value Icon)"

for size in 16 32 48 64 128 256; do
    file="$icons/${size}x${size}/apps/$icon.png"
    if [ ! -f "$file" ]; then
        echo "missing $file"; fail=1; continue
    fi
    actual="$(identify -format '%wx%h' "$file")"
    [ "$actual" = "${size}x${size}" ] || { echo "$file is $actual"; fail=1; }
done

exit $fail
