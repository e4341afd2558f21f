#!/usr/bin/env bash
# The program under a real window manager on a private Xvfb: the frame, not
# just the client area, stands centred once the manager has framed it; the
# manager offers neither resizing nor maximising, but does offer minimising
# and closing; Alt+F4 closes the window and the program ends with code 0.
# Arguments: the program, or a command that runs it (the Windows program
# under Wine). vorl_frame_slack_y, when set, is how far the frame may stand
# above or below the centre (1 pixel unless set).
set -euo pipefail
vorl=("$@")
root=$(cd "$(dirname "$0")/../.." && pwd)
screen_width=1280
screen_height=1024

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

. "$root/scripts/lib/private_display.sh"
. "$root/scripts/lib/window_geometry.sh"
start_private_display "${screen_width}x${screen_height}" || fail "no display"
export HOME=$private_work

openbox </dev/null >/dev/null 2>&1 &
background_pids+=($!)
# As on a desktop, the manager is up, and says what it supports, before the program starts.
manager_running() { xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_FRAME_EXTENTS; }
poll manager_running || fail "the window manager did not start"

start_vorl "${vorl[@]}" || fail "no window appeared"
window=$vorl_window

frame_centred() {
    local extents left right top bottom x y width height
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
    [ -n "$extents" ] || return 1
    read -r left right top bottom <<<"$extents"
    # xwininfo, not xdotool: the latter counts a framed window's offset twice.
    local info
    info=$(xwininfo -id "$window")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/.*Width: *//p' <<<"$info")
    height=$(sed -n 's/.*Height: *//p' <<<"$info")
    [ "$width" -eq "$client_width" ] && [ "$height" -eq "$client_height" ] ||
        fail "client area is ${width}x${height}, not ${client_width}x${client_height}"
    local frame_x=$((x - left)) frame_y=$((y - top))
    local want_x=$(((screen_width - width - left - right) / 2)) want_y=$(((screen_height - height - top - bottom) / 2))
    echo "frame at $frame_x,$frame_y; centred is $want_x,$want_y"
    local slack_y=${vorl_frame_slack_y:-1}
    [ $((frame_x - want_x)) -le 1 ] && [ $((want_x - frame_x)) -le 1 ] &&
        [ $((frame_y - want_y)) -le "$slack_y" ] && [ $((want_y - frame_y)) -le "$slack_y" ]
}
poll frame_centred >"$private_work/centring" || fail "frame not centred: $(tail -n 1 "$private_work/centring")"

actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
for offered in CLOSE MINIMIZE MOVE; do
    grep -q "_NET_WM_ACTION_$offered\b" <<<"$actions" || fail "the manager does not offer $offered: $actions"
done
for withheld in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    grep -q "_NET_WM_ACTION_$withheld\b" <<<"$actions" && fail "the manager offers $withheld: $actions"
done

xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
vorl_ended() { ! kill -0 "$vorl_pid" 2>/dev/null; }
poll vorl_ended || fail "still running after Alt+F4"
status=0
wait "$vorl_pid" || status=$?
[ "$status" -eq 0 ] || fail "ended with status $status"
echo "frame centred, no resize or maximise, Alt+F4 ends with code 0"
