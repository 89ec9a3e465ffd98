#!/usr/bin/env bash
# The program on a desktop of its own (virtual X server, window manager, notification area),
# driven by mouse and keyboard: minimised, the main window hides behind its tray icon; a single
# click leaves it hidden, the right button pops up the icon's menu, a double-click brings the
# window back and removes the icon. The menu bar opens the timetable, whose "+" of the day row
# steps the shown moment. Minimised with the timetable open, the timetable stays; "Anzeigen"
# brings the window back. "Beenden" ends the program.
#
#   bash tests/scripts/e2e_tray.sh <program folder>
set -uo pipefail

folder=$(cd "${1:-build/bin}" && pwd) || exit 2
repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../tools/xsession.sh
source "$repo/tools/xsession.sh"
[ -x "$folder/kalvora-daily" ] || { echo "no program at $folder" >&2; exit 2; }

work=$(mktemp -d)
trap 'xsession_stop; rm -rf "$work"' EXIT
fail() { xsession_fail_step "$*"; }
step() { xsession_step "$@"; }

xsession_copy_program "$folder" "$work/bin" || exit 2

xsession_start "$work"
xsession_program "$work/bin"

main_window() { xdotool search --onlyvisible --name '^Kalvora Daily$' | head -n1; }
main_shown() { xsession_is_viewable "$main"; }
main_hidden() { ! xsession_is_viewable "$main"; }
# The program's windows in the notification area: its icon (one at most).
tray_icons() {
    for w in $(xsession_visible_windows); do
        xsession_in_tray "$w" && echo "$w"
    done
}
one_icon() { [ "$(tray_icons | wc -l)" -eq 1 ]; }
no_icon() { [ -z "$(tray_icons)" ]; }
# A visible window of the program that is neither the main window nor the icon: a pop-up menu.
other_windows() {
    local icon=$1 skip=$2
    for w in $(xsession_visible_windows); do
        [ "$w" = "$main" ] || [ "$w" = "$icon" ] || [ "$w" = "$skip" ] || echo "$w"
    done
}
popup_open() { [ -n "$(other_windows "$1" "${2:-}")" ]; }
popup_closed() { [ -z "$(other_windows "$1" "${2:-}")" ]; }

step "main window appears"
xsession_wait 30 main_window || fail "the main window did not appear"
main=$(main_window)
xsession_program_ended && fail "the program ended at start"

step "minimised, it hides behind its icon"
xdotool windowminimize "$main"
xsession_wait 5 main_hidden || fail "the minimised main window is still shown"
xsession_wait 5 one_icon || fail "no icon in the notification area"
icon=$(tray_icons)

step "a single click leaves it hidden"
xsession_click_window "$icon" 1
sleep 0.5
main_hidden || fail "a single click on the icon showed the main window"
one_icon || fail "a single click removed the icon"

step "the right button pops up the icon's menu"
xsession_click_window "$icon" 3
xsession_wait 5 popup_open "$icon" || fail "no pop-up menu on the right button"
xdotool key Escape
xsession_wait 5 popup_closed "$icon" || fail "the pop-up menu did not close"
main_hidden || fail "the pop-up menu showed the main window"

step "a double-click brings the window back and removes the icon"
xsession_click_window "$icon" 1 2
xsession_wait 5 main_shown || fail "the double-click did not show the main window"
xsession_wait 5 no_icon || fail "the icon stayed after the double-click"

step "the menu bar opens the timetable"
xsession_activate "$main" || fail "the main window could not be activated"
xdotool key alt+t
timetable_window() { xdotool search --onlyvisible --name '^TimeTable$' | head -n1; }
xsession_wait 5 timetable_window || fail "alt+t did not open the timetable"
timetable=$(timetable_window)

step "its + of the day row steps the shown moment"
labels() {
    # The two labels across the top of the timetable (0 to 570 twips) as a picture.
    import -window "$timetable" -crop "${width}x$((570 * width / 3370))+0+0" "$1" 2>/dev/null
}
labels_changed() {
    labels "$work/after.png" && ! compare -metric AE "$work/before.png" "$work/after.png" null: 2>/dev/null
}
eval "$(xdotool getwindowgeometry --shell "$timetable" | grep -E '^WIDTH=')"
width=$WIDTH
labels "$work/before.png" || fail "no picture of the timetable"
# The day row's "+" lies at 2400, 1320 twips (375 x 325); the window is 3370 twips wide.
px() { echo $(($1 * width / 3370)); }
xdotool mousemove --window "$timetable" "$(px 2587)" "$(px 1482)" sleep 0.1
xdotool click 1
xsession_wait 3 labels_changed || fail "the day's + did not change the timetable's moment"

step "minimised again, the timetable stays and the icon comes back once"
xdotool windowminimize "$main"
xsession_wait 5 main_hidden || fail "the main window is still shown"
xsession_wait 5 one_icon || fail "no single icon in the notification area"
icon=$(tray_icons)
sleep 0.3
one_icon || fail "the icon was added more than once"
xsession_is_viewable "$timetable" || fail "the timetable closed with the main window"

step "\"Anzeigen\" in the icon's menu brings the window back"
xsession_click_window "$icon" 3
xsession_wait 5 popup_open "$icon" "$timetable" || fail "no pop-up menu on the right button"
xdotool key Down Return
xsession_wait 5 main_shown || fail "\"Anzeigen\" did not show the main window"
xsession_wait 5 no_icon || fail "the icon stayed after \"Anzeigen\""

step "\"Beenden\" in the file menu ends the program"
xsession_activate "$main" || fail "the main window could not be activated"
xdotool key alt+d
xsession_wait 5 popup_open "" "$timetable" || fail "alt+d did not open the file menu"
xdotool key Return
xsession_wait 5 xsession_program_ended || fail "the program did not end within 5 s"
wait "$program_pid"
status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
