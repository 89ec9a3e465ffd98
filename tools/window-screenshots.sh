#!/usr/bin/env bash
# Pictures of the windows of the menu "Extras" for the documentation, taken on a private X desktop
# whose only font is DejaVu Sans (the narrowest room a text gets): "Tageslauf", "Himmelsereignisse",
# "Erinnerungen", "Einstellungen" and "Mondkalender", each opened from the menu as a user does, the main window
# with it, the TimeTable, the location window and the places database window.
#
#   bash tools/window-screenshots.sh [program folder] [output folder] [de|en]
#   bash tools/window-screenshots.sh build/bin docs
#   bash tools/window-screenshots.sh build/bin docs en   # English: docs/screenshot-en-*.png
#
# Run it as an ordinary user where one is at hand (a program folder and output folder that user
# can read and write).
set -uo pipefail

folder=$(cd "${1:-build/bin}" && pwd) || exit 2
out=$(mkdir -p "${2:-docs}" && cd "${2:-docs}" && pwd) || exit 2
language=${3:-de}
case "$language" in
de)
    export LANGUAGE=de LANG=de_DE.UTF-8
    prefix=screenshot-
    titles=(Tageslauf Erinnerungen Einstellungen Standort Ortedatenbank Himmelsereignisse Mondkalender)
    sky_picture=himmelsereignisse.png
    month_picture=mondkalender.png
    places_key=alt+o # "&Orte"
    ;;
en)
    export LANGUAGE=en LANG=en_US.UTF-8
    prefix=screenshot-en-
    titles=("Daily Timings" Alerts Settings Location "Places database" "Sky Events" "Moon Calendar")
    sky_picture=screenshot-en-himmelsereignisse.png
    month_picture=screenshot-en-mondkalender.png
    places_key=alt+p # "&Places"
    ;;
*)
    echo "language: de or en" >&2
    exit 2
    ;;
esac
unset LC_ALL LC_MESSAGES
repo=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=xsession.sh
source "$repo/tools/xsession.sh"

work=$(mktemp -d)
trap 'xsession_stop; rm -rf "$work"' EXIT
xsession_copy_program "$folder" "$work/bin" || exit 2

# DejaVu Sans alone, for the program and the window manager's titles.
xsession_only_dejavu "$work"
# The times of a user in Germany, whatever the machine's zone.
export TZ=Europe/Berlin

xsession_start "$work"
display -size 1024x768 -window root xc:'#5b7fa6' 2>/dev/null || true
xsession_program "$work/bin"

main_window() { xdotool search --onlyvisible --name '^Kalvora Daily$' | head -n1; }
xsession_wait 30 main_window || xsession_fail "the main window did not appear"
main=$(main_window)
sleep 3 # the location window of the start-up has closed, the display is filled

# The main window with its frame, cut as tools/tray-screenshots.sh cuts it.
xsession_shoot_window "$main" "$out/${prefix}main.png" 0

# Opens an item of "Extras" (Alt+X, then the item's place) and waits for its window.
open_extra() {
    local downs=$1 title=$2
    xsession_activate "$main" || xsession_fail "the main window cannot be activated"
    xdotool key alt+x
    sleep 0.4
    for ((i = 0; i < downs; i++)); do xdotool key Down; done
    xdotool key Return
    found() { xdotool search --onlyvisible --name "^$title\$" | head -n1; }
    xsession_wait 10 found || xsession_fail "\"$title\" did not open from the menu Extras"
    sleep 1 # laid out and filled
    opened=$(found)
}

open_extra 0 "${titles[0]}"
xsession_shoot_window "$opened" "$out/${prefix}tageslauf.png"
xdotool windowclose "$opened" 2>/dev/null

open_extra 1 "${titles[5]}"
sleep 1 # the year's events are computed when the window is first shown
xsession_shoot_window "$opened" "$out/$sky_picture"
xdotool windowclose "$opened" 2>/dev/null

open_extra 2 "${titles[1]}"
xsession_shoot_window "$opened" "$out/${prefix}erinnerungen.png"
xdotool windowactivate --sync "$opened" key Escape

open_extra 3 "${titles[2]}"
xsession_shoot_window "$opened" "$out/${prefix}einstellungen.png"
xdotool windowactivate --sync "$opened" key Escape
sleep 0.5

# The gardener's month: the month of the day the picture is taken.
open_extra 4 "${titles[6]}"
sleep 2 # the month's events are found
xsession_shoot_window "$opened" "$out/$month_picture"
xdotool windowclose "$opened" 2>/dev/null
sleep 0.5

# The TimeTable (a menu bar item of its own, Alt+T).
xsession_activate "$main" || xsession_fail "the main window cannot be activated"
xdotool key alt+t
timetable() { xdotool search --onlyvisible --name '^TimeTable$' | head -n1; }
xsession_wait 10 timetable || xsession_fail "the TimeTable did not open"
sleep 1
xsession_shoot_window "$(timetable)" "$out/${prefix}timetable.png"
xdotool windowclose "$(timetable)" 2>/dev/null
sleep 0.5

# The menu "Orte" ("Places"): the location window (first item), the places database (second).
open_places() {
    local downs=$1 title=$2
    xsession_activate "$main" || xsession_fail "the main window cannot be activated"
    xdotool key "$places_key"
    sleep 0.4
    for ((i = 0; i < downs; i++)); do xdotool key Down; done
    xdotool key Return
    found() { xdotool search --onlyvisible --name "^$title\$" | head -n1; }
    if ! xsession_wait 10 found; then
        local names
        names=$(for w in $(xsession_visible_windows); do xdotool getwindowname "$w"; done | paste -sd,)
        xsession_fail "\"$title\" did not open from the menu of places (open: $names)"
    fi
    sleep 1
    opened=$(found)
}
open_places 0 "${titles[3]}"
xsession_shoot_window "$opened" "$out/${prefix}standort.png"
xdotool windowclose "$opened" 2>/dev/null
sleep 0.5
open_places 1 "${titles[4]}"
xsession_shoot_window "$opened" "$out/${prefix}ortedatenbank.png"
echo "wrote $out/${prefix}{main,tageslauf,erinnerungen,einstellungen,timetable,standort,ortedatenbank}.png, $out/$sky_picture and $out/$month_picture"
