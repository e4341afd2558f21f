# Sourced, with $root set to the checkout: a root of a Debian release made with
# debootstrap, for the scripts that build, test or install in a release other
# than the machine's own, or in one with nothing added. Needs root.

. "$root/scripts/lib/apt_sources.sh"
. "$root/scripts/lib/packages.sh"

# Makes a minimal root of the release RELEASE (a codename) in the folder DIR,
# from the mirror this machine installs its own release from. Prints where
# debootstrap's log went if it fails.
make_release_root() {
    local release=$1 dir=$2 mirror log
    mirror=$(debian_mirror "$(this_release)")
    log=$(mktemp)
    if ! debootstrap --variant=minbase "$release" "$dir" "${mirror:-http://deb.debian.org/debian}" >"$log" 2>&1; then
        echo "debootstrap of $release failed: $(tail -n 3 "$log")" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}

# Mounts what programs in the root DIR need of this machine: the kernel's
# views, the devices, and a /tmp of its own that nothing outlives; with a
# second argument, that folder of this machine at the same path. The mounts
# are recorded in DIR/.vorl-mounts for unmount_release_root.
mount_release_root() {
    local dir=$1 shared=${2:-}
    mount -t proc proc "$dir/proc"
    mount --rbind /sys "$dir/sys"
    mount --make-rslave "$dir/sys"
    mount --rbind /dev "$dir/dev"
    mount --make-rslave "$dir/dev"
    mount -t tmpfs tmpfs "$dir/tmp"
    if [ -n "$shared" ]; then
        mkdir -p "$dir$shared"
        mount --bind "$shared" "$dir$shared"
    fi
    cp /etc/resolv.conf "$dir/etc/resolv.conf"
}

# Undoes mount_release_root, innermost first; says so, and fails, where
# something stays mounted.
unmount_release_root() {
    local dir=$1 mount
    findmnt -rn -o TARGET | grep "^$dir/" | sort -r | while read -r mount; do
        umount -R "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true
    done
    if findmnt -rn -o TARGET | grep -q "^$dir/"; then
        echo "something is still mounted in $dir" >&2
        return 1
    fi
}

# Runs a command as root in the root DIR, with nothing of this machine's
# environment but the build's parallel level.
in_release_root() {
    local dir=$1
    shift
    chroot "$dir" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LANG=C.UTF-8 ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} "$@"
}
