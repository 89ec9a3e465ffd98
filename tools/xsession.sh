# shellcheck shell=bash
# A private desktop for scripts that drive the program's windows: a virtual X server on a free
# display, a small window manager (so windows can be minimised) and a notification area. Source
# it, call xsession_start, and xsession_stop (or let the EXIT trap do it).
#
#   source tools/xsession.sh
#   xsession_start "$work"          # exports DISPLAY; logs go to $work
#   xsession_session_bus            # a private session bus, where a script needs one
#   xsession_program "$folder" ...  # starts the program, sets program_pid
#
# Needs Xvfb, openbox, trayer, xdotool, x11-utils and imagemagick (tools/setup-deps.sh).

xsession_pids=()
xsession_work=""
xsession_program_folder=""
xsession_started=$(date +%s%N)
program_pid=""

xsession_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the command every 0.1 s until it succeeds; gives up after the seconds given, or at once
# when the program under test has ended while something else was awaited (a crash or a
# sanitizer report then fails the step without waiting it out).
xsession_wait() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    for ((i = 0; i < tries; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        if [ "$1" != xsession_program_ended ] && [ -n "$program_pid" ] && xsession_program_ended; then
            echo "the program has ended while waiting for: $*" >&2
            return 1
        fi
        sleep 0.1
    done
    return 1
}

# Activates a window and waits for it, at most 10 s (xdotool's own --sync waits for ever for a
# window that has gone).
xsession_activate() {
    timeout 10 xdotool windowactivate --sync "$1"
}

xsession_start() {
    local work=$1
    xsession_work=$work
    for tool in Xvfb openbox trayer xdotool xwininfo xprop import; do
        command -v "$tool" >/dev/null || xsession_fail "$tool is missing (tools/setup-deps.sh)"
    done
    # Xvfb picks a free display number and writes it to the descriptor.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -dpi 96 \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xsession_pids+=($!)
    xsession_wait 10 test -s "$work/display" || xsession_fail "Xvfb did not start"
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
    # The windows talk to this desktop only: no session bus, no settings of the caller's.
    unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    xsession_pids+=($!)
    xsession_wait 10 xsession_has_wm || xsession_fail "openbox did not start"

    trayer --edge top --align right --widthtype request --height 32 --SetDockType true \
        --transparent false --expand false >"$work/trayer.log" 2>&1 &
    xsession_pids+=($!)
    xsession_wait 10 xdotool search --class '^trayer$' || xsession_fail "trayer did not start"
}

# A session bus of this run alone, in the session's folder: nothing on it is started on demand,
# so only the stand-ins a script starts and the program are there; every client may own any name
# and watch every message. Exports DBUS_SESSION_BUS_ADDRESS; xsession_stop ends the bus. Returns
# 1 when the bus did not start.
xsession_session_bus() {
    command -v dbus-daemon >/dev/null || xsession_fail "dbus-daemon is missing (tools/setup-deps.sh)"
    cat >"$xsession_work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$xsession_work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$xsession_work/bus.conf" --nofork --print-address=3 \
        3>"$xsession_work/bus.address" >"$xsession_work/bus.log" 2>&1 &
    xsession_pids+=($!)
    xsession_wait 10 test -s "$xsession_work/bus.address" || return 1
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$xsession_work/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
}

xsession_has_wm() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Copies the program folder for a run: the program may write its location database, and the
# build's stays as it is. The ephemeris files and pictures are only read, so they are linked.
xsession_copy_program() {
    local from=$1 to=$2
    xsession_program_folder=$from  # the build beside it keeps the pictures of failed steps
    mkdir -p "$to" &&
        cp -a "$from/kalvora-daily" "$from/Orte" "$to/" &&
        ln -s "$from/Ephe" "$to/Ephe" &&
        ln -s "$from/Img" "$to/Img" &&
        if [ -d "$from/translations" ]; then ln -s "$from/translations" "$to/translations"; fi
}

# Starts the program from the folder with the arguments given; its output goes to program.log.
xsession_program() {
    local folder=$1
    shift
    QT_QPA_PLATFORM=xcb "$folder/kalvora-daily" "$@" >"$xsession_work/program.log" 2>&1 &
    program_pid=$!
}

# Whether the program has ended (a started program is the caller's child, so it is reaped).
xsession_program_ended() {
    ! kill -0 "$program_pid" 2>/dev/null
}

xsession_stop() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    local pid
    for ((i = ${#xsession_pids[@]} - 1; i >= 0; i--)); do
        pid=${xsession_pids[i]}
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    xsession_pids=()
    program_pid=""
}

# The visible top-level windows of the program.
xsession_visible_windows() {
    xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true
}

xsession_is_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Whether the window lies inside the notification area (trayer embeds the icons it holds).
xsession_in_tray() {
    local window=$1 tray parent
    tray=$(xdotool search --class '^trayer$' | tr '\n' ' ')
    for ((depth = 0; depth < 10; depth++)); do
        parent=$(xwininfo -tree -id "$window" 2>/dev/null |
            sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [ -n "$parent" ] && [ "$parent" != "0x0" ] || return 1
        for t in $tray; do
            [ "$((parent))" -eq "$t" ] && return 0
        done
        window=$parent
    done
    return 1
}

# Clicks the middle of a window: button, then how many times.
xsession_click_window() {
    local window=$1 button=$2 times=${3:-1}
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    # (no --sync: xdotool then waits long when the pointer is already there)
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) sleep 0.1
    xdotool click --repeat "$times" --delay 80 "$button"
}

# A picture of the whole screen, into the file given.
xsession_shot() {
    import -window root "$1" 2>/dev/null && echo "screenshot: $1" >&2
}

# Ends a script's failed step: its message, a picture of the screen named for the script (in the
# build's Testing/ folder beside the program folder, else the temporary folder), and the output
# of the logs given and of the program.
xsession_fail_step() {
    local message=$1 log
    shift
    echo "FAIL: $message" >&2
    local shots
    shots="$(dirname "${xsession_program_folder:-.}")/Testing"
    [ -d "$shots" ] && [ -w "$shots" ] || shots=${TMPDIR:-/tmp}
    xsession_shot "$shots/$(basename "$0" .sh)-failure.png"
    for log in "$@" "$xsession_work/program.log"; do
        echo "--- $(basename "$log" .log) output" >&2
        cat "$log" >&2 2>/dev/null
    done
    exit 1
}

# Prints a script's step with the milliseconds since the script began.
xsession_step() {
    echo "- $*  [$(( ($(date +%s%N) - xsession_started) / 1000000 )) ms]"
}

# Makes DejaVu Sans the only font of the programs started from here on (the program and the
# window manager's titles): the narrowest room a text gets.
xsession_only_dejavu() {
    local work=$1 dejavu=/usr/share/fonts/truetype/dejavu
    [ -f "$dejavu/DejaVuSans.ttf" ] || xsession_fail "fonts-dejavu-core is not installed"
    mkdir -p "$work/fonts"
    ln -sf "$dejavu/DejaVuSans.ttf" "$dejavu/DejaVuSans-Bold.ttf" "$work/fonts/"
    cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$work/fonts</dir><cachedir>$work/fontcache</cachedir></fontconfig>
EOF
    export FONTCONFIG_FILE="$work/fonts.conf"
}

# A window's place and size on the screen: "x y width height".
xsession_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                            /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}

# The window manager's frame around a window: its ancestor just below the root.
xsession_frame_of() {
    local window=$1 parent root
    root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    for ((depth = 0; depth < 10; depth++)); do
        parent=$(xwininfo -tree -id "$window" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [ -z "$parent" ] || [ "$((parent))" -eq "$((root))" ] && break
        window=$parent
    done
    echo "$window"
}

# A picture of a window with its frame and a margin of the desktop (pixels, 8 unless given),
# cut to the screen.
xsession_shoot_window() {
    local window=$1 file=$2 margin=${3:-8} x y w h
    read -r x y w h <<<"$(xsession_geometry "$(xsession_frame_of "$window")")"
    x=$((x < margin ? 0 : x - margin)) y=$((y < margin ? 0 : y - margin))
    xsession_shot "$xsession_work/screen.png"
    convert "$xsession_work/screen.png" -crop "$((w + 2 * margin))x$((h + 2 * margin))+$x+$y" \
        +repage "$file"
}
