# Sourced, not run: a private Xvfb for scripts that show the real window on a
# machine without a screen, and leave any desktop alone.
#
# It owns the sourcing script's EXIT trap: every pid added to background_pids
# is ended newest first, so programs go before the server they draw on. One
# that has not ended 10 s after SIGTERM is killed: Orca now and then ignores
# it, and the script would wait for ever.

background_pids=()
private_work=$(mktemp -d)

end_background() {
    local i pid killer
    for ((i = ${#background_pids[@]} - 1; i >= 0; i--)); do
        pid=${background_pids[i]}
        kill "$pid" 2>/dev/null || true
        # The killer's output goes nowhere, so that its sleep keeps no reader
        # of the script's output waiting.
        (
            sleep 10
            kill -KILL "$pid"
        ) </dev/null >/dev/null 2>&1 &
        killer=$!
        wait "$pid" 2>/dev/null || true
        kill "$killer" 2>/dev/null || true
    done
    rm -rf "$private_work"
}
trap end_background EXIT

# Runs "$@" every 50 ms until it succeeds, for at most 20 s.
poll() {
    local deadline=$((SECONDS + 20))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Starts Xvfb on a free display of the given size (1280x1024 unless given),
# and points DISPLAY, and Qt, at it.
start_private_display() {
    local size=${1:-1280x1024}
    # Made before Xvfb starts, so that polling never reads a missing file.
    : >"$private_work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$private_work/display" \
        </dev/null >/dev/null 2>&1 &
    background_pids+=($!)
    # Xvfb writes the display number and a newline once it accepts clients.
    display_reported() { [ "$(wc -l <"$private_work/display")" -ge 1 ]; }
    poll display_reported || {
        echo "Xvfb did not start" >&2
        return 1
    }
    DISPLAY=:$(head -n 1 "$private_work/display")
    export DISPLAY QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}

# Starts the program (a path, or a command that runs it) on the display and
# waits until its window shows, for vorl_start_seconds (20 unless set): sets
# vorl_pid and vorl_window (the X window id), and leaves the program for
# end_background to end.
start_vorl() {
    "$@" </dev/null &
    vorl_pid=$!
    background_pids+=("$vorl_pid")
    vorl_window=$(timeout "${vorl_start_seconds:-20}" xdotool search --sync --onlyvisible --name '^Vorl$' |
        head -n 1) || true
    [ -n "$vorl_window" ]
}
