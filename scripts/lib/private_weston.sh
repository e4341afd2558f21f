# Sourced after private_display.sh, whose background_pids, private_work and
# poll it uses: a private headless weston for scripts that measure native
# Wayland clients under a compositor that leaves the title bar to the client,
# as GNOME's does.

# Starts weston with one output of the given size (1280x1024 unless given),
# no XWayland, and the weston modules named (comma-separated, or none); points
# WAYLAND_DISPLAY at it.
start_private_weston() {
    local modules=${1:-} size=${2:-1280x1024}
    local weston_dir=$private_work/weston
    mkdir -m 700 "$weston_dir"
    env -u WAYLAND_DISPLAY -u DISPLAY XDG_RUNTIME_DIR="$weston_dir" \
        weston --backend=headless-backend.so --use-pixman --socket=wayland-bench --no-config --idle-time=0 \
        --width="${size%x*}" --height="${size#*x}" ${modules:+--modules="$modules"} \
        </dev/null >"$private_work/weston.log" 2>&1 &
    background_pids+=($!)
    weston_listens() { [ -S "$weston_dir/wayland-bench" ]; }
    poll weston_listens || {
        echo "weston did not start:" >&2
        cat "$private_work/weston.log" >&2
        return 1
    }
    # A path, so that clients need no access to weston's runtime folder by name.
    export WAYLAND_DISPLAY=$weston_dir/wayland-bench
}
