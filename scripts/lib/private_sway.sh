# Sourced after private_display.sh, whose background_pids, private_work and
# poll it uses: a private headless sway for scripts that measure native
# Wayland clients on a machine without a screen. sway refuses to run as root;
# root runs it as the account scripts/lib/sway-user makes.

# Starts sway with one output of the given size (1280x1024 unless given), its
# own title bars, no XWayland; points WAYLAND_DISPLAY and SWAYSOCK at it.
start_private_sway() {
    local size=${1:-1280x1024}
    local account sway_dir=$private_work/sway
    account=$("$root/scripts/lib/sway-user")
    mkdir -m 700 "$sway_dir"
    printf '%s\n' 'xwayland disable' "output HEADLESS-1 resolution $size" \
        'default_border normal' 'default_floating_border normal' >"$sway_dir/config"
    local as_account=()
    if [ "$(id -u)" -eq 0 ]; then
        # The account may pass through the private folder, not list it.
        chmod 711 "$private_work"
        chown -R "$account:" "$sway_dir"
        as_account=(setpriv --reuid="$account" --regid="$account" --clear-groups)
    fi
    "${as_account[@]}" env -i PATH="$PATH" HOME="$sway_dir" XDG_RUNTIME_DIR="$sway_dir" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        sway --config "$sway_dir/config" </dev/null >"$private_work/sway.log" 2>&1 &
    background_pids+=($!)
    sway_listens() {
        compgen -G "$sway_dir/sway-ipc.*.sock" >/dev/null && compgen -G "$sway_dir/wayland-[0-9]" >/dev/null
    }
    poll sway_listens || {
        echo "sway did not start:" >&2
        cat "$private_work/sway.log" >&2
        return 1
    }
    # Paths, so that clients need no access to sway's runtime folder by name.
    WAYLAND_DISPLAY=$(compgen -G "$sway_dir/wayland-[0-9]" | head -n 1)
    SWAYSOCK=$(compgen -G "$sway_dir/sway-ipc.*.sock" | head -n 1)
    export WAYLAND_DISPLAY SWAYSOCK
}
