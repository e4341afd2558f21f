# Sourced after private_display.sh, whose background_pids, private_work and
# poll it uses: a private headless mutter, GNOME's compositor, with a session
# bus of its own, for scripts that measure native Wayland clients under it.

# Starts a session bus, then mutter on it with one virtual monitor of the
# given size (1280x1024 unless given) and no XWayland, logging each window it
# shows to $mutter_log; points WAYLAND_DISPLAY at it. Both are in
# background_pids, mutter after its bus, so that it ends first.
start_private_mutter() {
    local size=${1:-1280x1024}
    local mutter_dir=$private_work/mutter
    mkdir -m 700 "$mutter_dir"
    mutter_log=$private_work/mutter.log
    dbus-daemon --session --nofork --address="unix:path=$mutter_dir/bus" </dev/null >/dev/null 2>&1 &
    background_pids+=($!)
    bus_listens() { [ -S "$mutter_dir/bus" ]; }
    poll bus_listens || {
        echo "mutter's session bus did not start" >&2
        return 1
    }
    env -u WAYLAND_DISPLAY -u DISPLAY XDG_RUNTIME_DIR="$mutter_dir" HOME="$mutter_dir" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$mutter_dir/bus" MUTTER_DEBUG=window-state \
        mutter --wayland --headless --no-x11 --wayland-display=wayland-bench --virtual-monitor "$size" \
        </dev/null >"$mutter_log" 2>&1 &
    background_pids+=($!)
    mutter_listens() { [ -S "$mutter_dir/wayland-bench" ]; }
    poll mutter_listens || {
        echo "mutter did not start:" >&2
        cat "$mutter_log" >&2
        return 1
    }
    # A path, so that clients need no access to mutter's runtime folder by name.
    export WAYLAND_DISPLAY=$mutter_dir/wayland-bench
}
