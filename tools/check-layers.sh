#!/usr/bin/env bash
# Fails when a file includes from a layer below its own. The layers, top to bottom:
#   base, uikit, timebase, ephemeris, places, engine, app
# A folder includes only from folders above it (and itself). Widgets stay in the window
# layers: only uikit/ and the ui/ subfolders include uikit/ or another folder's ui/.
# The computation takes typed values: outside uikit/ and the ui/ folders no file reads a control's
# value (a check box's state, a label's or box's text) as its input.
# The user's settings are read and written at the program's edge: below app/ no file names
# QSettings; the layers below take the settings as a value.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(base uikit timebase ephemeris places engine app)
rank() {
    local i
    for i in "${!layers[@]}"; do
        if [ "${layers[$i]}" = "$1" ]; then echo "$i"; return; fi
    done
    echo -1
}

failures=0
while IFS= read -r file; do
    own=${file%%/*}
    own_rank=$(rank "$own")
    [ "$own_rank" -ge 0 ] || continue
    in_window_layer=no
    # main.cpp joins the windows and the headless mode.
    case "$file" in uikit/*|*/ui/*|app/main.cpp) in_window_layer=yes ;; esac
    while IFS= read -r target; do
        top=${target%%/*}
        top_rank=$(rank "$top")
        [ "$top_rank" -ge 0 ] || continue
        if [ "$top_rank" -gt "$own_rank" ]; then
            echo "Layer error: $file includes $target (${top}/ lies below ${own}/)"
            failures=$((failures + 1))
        elif [ "$in_window_layer" = no ] && { [ "$top" = uikit ] || [[ "$target" == */ui/* ]]; }; then
            echo "Layer error: $file includes the window header $target outside a ui/ folder"
            failures=$((failures + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    if [ "$own" != app ]; then
        while IFS= read -r hit; do
            echo "Settings file: $file:$hit uses QSettings below app/"
            failures=$((failures + 1))
        done < <(grep -nE '\bQSettings\b' "$file" || true)
    fi
    [ "$in_window_layer" = no ] || continue
    # Calls only: "isChecked(" and "text(" on a widget pointer, on the display interface
    # (display, display_, view_) or on a widget's own name; declarations and definitions such as
    # "bool RecordingDisplay::isChecked(" are not calls on an object.
    while IFS= read -r hit; do
        echo "Control read: $file:$hit reads a control's value outside a ui/ folder"
        failures=$((failures + 1))
    done < <(grep -nE '(->|\.)[[:space:]]*isChecked[[:space:]]*\(|->[[:space:]]*text[[:space:]]*\([[:space:]]*\)|\b(display_?|view_?)[[:space:]]*(\.|->)[[:space:]]*text[[:space:]]*\(' "$file" |
        grep -vE '^[0-9]+:[[:space:]]*//' || true)
done < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp')

if [ "$failures" -gt 0 ]; then
    echo "$failures include(s) point to a lower layer, read a control outside a ui/ folder or use"
    echo "QSettings below app/."
    exit 1
fi
echo "Layers: every include points upward; no computation reads a control; only app/ uses QSettings."
