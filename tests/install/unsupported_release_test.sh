#!/usr/bin/env bash
# The set-up script on a system Vorl does not build on: it names the releases
# it supports and the system it found, installs nothing, and fails with 2.
# Usage: unsupported_release_test.sh SETUP_SCRIPT
set -uo pipefail
setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() {
    local name=$1 found=$2 output status
    output=$(VORL_OS_RELEASE="$work/$name" "$setup" build 2>&1)
    status=$?
    if [ "$status" -ne 2 ] || [[ "$output" != *"Debian 12 (bookworm) and Debian 13 (trixie) only"* ]] ||
        [[ "$output" != *"runs $found."* ]] || [[ "$output" == *Installing* ]]; then
        echo "FAIL: $name: exit $status, said: $output"
        failed=1
    fi
}
printf 'ID=ubuntu\nVERSION_CODENAME=noble\nPRETTY_NAME="Ubuntu 24.04 LTS"\n' >"$work/ubuntu"
check ubuntu "Ubuntu 24.04 LTS"
printf 'ID=debian\nVERSION_CODENAME=bullseye\nPRETTY_NAME="Debian GNU/Linux 11 (bullseye)"\n' >"$work/bullseye"
check bullseye "Debian GNU/Linux 11 (bullseye)"
check missing "an unknown system"
exit $failed
