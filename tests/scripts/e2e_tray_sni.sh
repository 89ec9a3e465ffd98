#!/usr/bin/env bash
# The program on a desktop whose notification area is a StatusNotifierItem host (KDE Plasma,
# GNOME with the AppIndicator extension, waybar): a private session bus with a stand-in watcher
# (sni-watcher, beside the test programs) that says a host is registered. The script then calls
# the program's item as such a host does: minimised, the main window hides and the item appears
# on the bus, not in the X tray; the host's left click (Activate) brings the window back and the
# item goes; its middle click (SecondaryActivate) leaves the window hidden; the host's menu
# (the item's dbusmenu) offers "Anzeigen" and "Beenden", which show the window and end the
# program; a host that asks the program for the menu instead (ContextMenu) gets its pop-up.
# A watcher that comes only after the program started changes nothing: Qt keeps the XEmbed tray
# it chose at the start, and the program keeps reading its clicks as an XEmbed tray's.
#
#   bash tests/scripts/e2e_tray_sni.sh <program folder>
set -uo pipefail

folder=$(cd "${1:-build/bin}" && pwd) || exit 2
repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../tools/xsession.sh
source "$repo/tools/xsession.sh"
[ -x "$folder/kalvora-daily" ] || { echo "no program at $folder" >&2; exit 2; }
watcher_program="$folder/sni-watcher"
[ -x "$watcher_program" ] || { echo "no sni-watcher at $folder (built with the tests)" >&2; exit 2; }
for tool in dbus-daemon gdbus; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (tools/setup-deps.sh)" >&2; exit 2; }
done

work=$(mktemp -d)
watcher_pid=""
# (xsession_stop then waits for it with the rest, and ends the bus)
stop_watcher() {
    [ -n "$watcher_pid" ] && kill "$watcher_pid" 2>/dev/null
}
trap 'stop_watcher; xsession_stop; rm -rf "$work"' EXIT
fail() { xsession_fail_step "$*" "$work/watcher.log"; }
step() { xsession_step "$@"; }

xsession_copy_program "$folder" "$work/bin" || exit 2
xsession_start "$work"

# A session bus of this run alone: only the watcher and the program are on it.
xsession_session_bus || fail "the session bus did not start"

start_watcher() {
    "$watcher_program" >"$work/watcher.log" 2>&1 &
    watcher_pid=$!
    xsession_wait 10 grep -qx ready "$work/watcher.log" || fail "the watcher did not start"
}
# The watcher is there before the program starts: Qt looks for it once, at its first tray icon.
start_watcher

xsession_program "$work/bin"

main_window() { xdotool search --onlyvisible --name '^Kalvora Daily$' | head -n1; }
main_shown() { xsession_is_viewable "$main"; }
main_hidden() { ! xsession_is_viewable "$main"; }

# The watcher's record: the item's bus name and path after its last registration, and whether
# it is on the bus now (its connection leaves the bus with the icon).
registrations() { grep -c '^registered ' "$work/watcher.log"; }
last_item() { grep '^registered ' "$work/watcher.log" | tail -n1 | cut -d' ' -f2-; }
item_present() {
    local line name
    line=$(grep -E '^(registered|unregistered) ' "$work/watcher.log" | tail -n1)
    [[ $line == registered* ]] || return 1
    name=$(echo "$line" | cut -d' ' -f2)
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$name" 2>/dev/null | grep -q true
}
item_gone() { ! item_present; }
registered_again() { [ "$(registrations)" -gt "$1" ] && item_present; }
# Calls a method of the item (the host's clicks) or of its menu.
item_call() {
    local method=$1 path=$2
    shift 2
    timeout 10 gdbus call --session --dest "$item_name" --object-path "$path" \
        --method "$method" -- "$@"
}
# The program's icons in the XEmbed tray.
xembed_icons() {
    for w in $(xsession_visible_windows); do
        xsession_in_tray "$w" && echo "$w"
    done
}
# A visible window of the program other than the main window: a pop-up menu.
popup_open() {
    for w in $(xsession_visible_windows); do
        [ "$w" = "$main" ] || return 0
    done
    return 1
}
popup_closed() { ! popup_open; }

# Hides the window behind its item and reads the item's bus name and path.
minimise() {
    local before
    before=$(registrations)
    xdotool windowminimize "$main"
    xsession_wait 5 main_hidden || fail "the minimised main window is still shown"
    xsession_wait 5 registered_again "$before" ||
        fail "no item registered with the StatusNotifierWatcher"
    read -r item_name item_path <<<"$(last_item)"
    [ -z "$(xembed_icons)" ] || fail "an icon appeared in the XEmbed tray beside the item"
}

# Reads the item's menu as a host does when it opens it: its object path (the item's Menu),
# then its items; sets the ids of "Anzeigen" and "Beenden".
read_menu() {
    local layout
    menu_path=$(item_call org.freedesktop.DBus.Properties.Get "$item_path" \
        org.kde.StatusNotifierItem Menu | grep -o "objectpath '[^']*'" | cut -d"'" -f2)
    if [ -z "$menu_path" ] || [ "$menu_path" = /NO_DBUSMENU ]; then
        fail "the item offers no menu to the host (Menu is '${menu_path}')"
    fi
    item_call com.canonical.dbusmenu.AboutToShow "$menu_path" 0 >/dev/null ||
        fail "the menu refused AboutToShow"
    layout=$(item_call com.canonical.dbusmenu.GetLayout "$menu_path" 0 -1 '[]') ||
        fail "the menu's layout could not be read"
    # The id of the item with the label given: "(<id>, {... 'label': <'<label>'> ...}".
    menu_id() { grep -oP "\((\d+), \{[^{}]*'label': <'$1'>" <<<"$layout" | grep -oP '^\(\K\d+'; }
    show_id=$(menu_id Anzeigen)
    quit_id=$(menu_id Beenden)
    [ -n "$show_id" ] || fail "no \"Anzeigen\" in the item's menu: $layout"
    [ -n "$quit_id" ] || fail "no \"Beenden\" in the item's menu: $layout"
}

step "main window appears; no item while it is shown"
xsession_wait 30 main_window || fail "the main window did not appear"
main=$(main_window)
xsession_program_ended && fail "the program ended at start"
[ "$(registrations)" -eq 0 ] || fail "the shown window registered an item"

step "minimised, it hides behind its item on the session bus"
minimise
echo "  item $item_name $item_path"

step "the host's middle click (SecondaryActivate) leaves it hidden"
item_call org.kde.StatusNotifierItem.SecondaryActivate "$item_path" 500 10 >/dev/null ||
    fail "SecondaryActivate failed"
sleep 0.5
main_hidden || fail "SecondaryActivate showed the main window"
item_present || fail "SecondaryActivate removed the item"

step "the host's left click (Activate) brings the window back and removes the item"
item_call org.kde.StatusNotifierItem.Activate "$item_path" 500 10 >/dev/null ||
    fail "Activate failed"
xsession_wait 5 main_shown || fail "Activate did not show the main window"
xsession_wait 5 item_gone || fail "the item stayed after Activate"

step "minimised again, the item's menu offers \"Anzeigen\" and \"Beenden\""
minimise
read_menu
step "\"Anzeigen\" in the item's menu brings the window back and removes the item"
item_call com.canonical.dbusmenu.Event "$menu_path" "$show_id" clicked '<0>' 0 >/dev/null ||
    fail "the click on \"Anzeigen\" failed"
xsession_wait 5 main_shown || fail "\"Anzeigen\" did not show the main window"
xsession_wait 5 item_gone || fail "the item stayed after \"Anzeigen\""

step "a host that asks the program for the menu (ContextMenu) gets the program's pop-up"
minimise
item_call org.kde.StatusNotifierItem.ContextMenu "$item_path" 500 10 >/dev/null ||
    fail "ContextMenu failed"
xsession_wait 5 popup_open || fail "ContextMenu popped up no menu"
xdotool key Escape
xsession_wait 5 popup_closed || fail "the pop-up menu did not close"
main_hidden || fail "the pop-up menu showed the main window"

step "\"Beenden\" in the item's menu ends the program"
read_menu
item_call com.canonical.dbusmenu.Event "$menu_path" "$quit_id" clicked '<0>' 0 >/dev/null ||
    fail "the click on \"Beenden\" failed"
xsession_wait 5 xsession_program_ended || fail "the program did not end within 5 s"
wait "$program_pid"
status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
xsession_wait 5 item_gone || fail "the item stayed on the bus after the program ended"

step "a watcher that comes after the start: Qt keeps the XEmbed tray, and so do the clicks"
kill "$watcher_pid" && wait "$watcher_pid" 2>/dev/null
watcher_pid=""
xsession_program "$work/bin"
xsession_wait 30 main_window || fail "the main window did not appear at the second start"
main=$(main_window)
sleep 1  # Qt has made the tray icon and chosen its host
start_watcher
xdotool windowminimize "$main"
xsession_wait 5 main_hidden || fail "the minimised main window is still shown"
one_xembed_icon() { [ "$(xembed_icons | wc -l)" -eq 1 ]; }
xsession_wait 5 one_xembed_icon || fail "no icon in the XEmbed tray"
[ "$(registrations)" -eq 0 ] || fail "an item registered with the watcher that came late"
icon=$(xembed_icons)
xsession_click_window "$icon" 1
sleep 0.5
main_hidden || fail "a single click on the XEmbed icon showed the window, as on a watcher's host"
xsession_click_window "$icon" 1 2
xsession_wait 5 main_shown || fail "the double-click on the XEmbed icon did not show the window"
echo "PASS"
