# Sourced, with $root set to the checkout: where scripts/build puts things.
build_dir=${VORL_BUILD_DIR:-$root/build}
vorl_program=$build_dir/ui/program/Vorl
