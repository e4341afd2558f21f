# Sourced, with $root set to the checkout: where scripts/build puts things,
# and how it sets up the Linux tree.
build_dir=${VORL_BUILD_DIR:-$root/build}
vorl_program=$build_dir/ui/program/Vorl
# Where scripts/build-windows puts the program cross-built for Windows.
windows_build_dir=${VORL_WINDOWS_BUILD_DIR:-$root/build-windows}

# Configures the Linux tree (Release) with the cmake options given. A new tree
# takes the tests only where the test packages are installed: they find their
# tools as they are configured, and scripts/run and scripts/build install what
# building and running need, not the tools to test with (scripts/test does).
configure_build() {
    local tests=()
    if [ ! -f "$build_dir/CMakeCache.txt" ]; then
        . "$root/scripts/lib/packages.sh"
        [ -z "$(missing_packages test)" ] || tests=(-DBUILD_TESTING=OFF)
    fi
    cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${tests[@]}" "$@" >/dev/null
}
