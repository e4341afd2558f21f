# Sourced, with $root set to the checkout: where scripts/build puts things.
build_dir=${VORL_BUILD_DIR:-$root/build}
vorl_program=$build_dir/ui/program/Vorl
# Where scripts/build-windows puts the program cross-built for Windows.
windows_build_dir=${VORL_WINDOWS_BUILD_DIR:-$root/build-windows}
