#!/usr/bin/env bash
# Pictures for the documentation, taken on a private X desktop whose only font is DejaVu Sans:
# the main window, the pop-up menu of the tray icon and the info window beside the main window.
#
#   bash tools/tray-screenshots.sh [program folder] [output folder] [de|en]
#   bash tools/tray-screenshots.sh build/bin docs
#   bash tools/tray-screenshots.sh build/bin docs en   # English: docs/screenshot-en-*.png
set -uo pipefail

folder=$(cd "${1:-build/bin}" && pwd) || exit 2
out=$(mkdir -p "${2:-docs}" && cd "${2:-docs}" && pwd) || exit 2
case "${3:-de}" in
de) export LANGUAGE=de LANG=de_DE.UTF-8 && prefix=screenshot- ;;
en) export LANGUAGE=en LANG=en_US.UTF-8 && prefix=screenshot-en- ;;
*) echo "language: de or en" >&2 && exit 2 ;;
esac
unset LC_ALL LC_MESSAGES
repo=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=xsession.sh
source "$repo/tools/xsession.sh"

work=$(mktemp -d)
trap 'xsession_stop; rm -rf "$work"' EXIT
xsession_copy_program "$folder" "$work/bin" || exit 2
xsession_only_dejavu "$work"

xsession_start "$work"
# A desktop colour behind the windows instead of X's black.
display -size 1024x768 -window root xc:'#5b7fa6' 2>/dev/null || true
xsession_program "$work/bin"

main_window() { xdotool search --onlyvisible --name '^Kalvora Daily$' | head -n1; }
xsession_wait 30 main_window || xsession_fail "the main window did not appear"
main=$(main_window)
sleep 1.5  # the location window of the start-up has closed, the display is filled

icon_window() {
    for w in $(xsession_visible_windows); do
        xsession_in_tray "$w" && echo "$w" && return 0
    done
    return 1
}
menu_window() {
    for w in $(xsession_visible_windows); do
        [ "$w" = "$icon" ] || { echo "$w"; return 0; }
    done
    return 1
}

# The main window with its frame.
xsession_shoot_window "$main" "$out/${prefix}main.png" 0

# The icon's menu, with the notification area it pops up from.
xdotool windowminimize "$main"
xsession_wait 5 icon_window || xsession_fail "no icon in the notification area"
icon=$(icon_window)
xsession_click_window "$icon" 3
xsession_wait 5 menu_window || xsession_fail "no pop-up menu"
sleep 0.3
read -r mx my _ mh <<<"$(xsession_geometry "$(menu_window)")"
xsession_shot "$work/screen.png"
left=$((mx - 140))
convert "$work/screen.png" -crop "$((1024 - left))x$((my + mh + 60))+$left+0" +repage \
    "$out/${prefix}tray-menu.png"
xdotool key Escape

# The info window beside the main window, both with their frames.
xsession_click_window "$icon" 1 2
xsession_wait 5 xsession_is_viewable "$main" || xsession_fail "the main window did not come back"
xdotool windowactivate --sync "$main"
xdotool key alt+i
info_window() { xdotool search --onlyvisible --name '^Info$' | head -n1; }
xsession_wait 5 info_window || xsession_fail "alt+i did not open the info window"
sleep 0.5
xsession_shoot_window "$(info_window)" "$out/${prefix}info.png"
echo "wrote $out/${prefix}main.png, $out/${prefix}tray-menu.png and $out/${prefix}info.png"
