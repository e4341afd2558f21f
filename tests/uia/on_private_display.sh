#!/usr/bin/env bash
# on_private_display.sh COMMAND...: runs a Windows program of the tests under
# Wine on an Xvfb of its own, ended after it. The display is one Xvfb found
# free, also of X servers outside a chroot that shares the machine's network:
# xvfb-run's guess from lock files can land on another's display.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib/private_display.sh"
start_private_display
# Windows programs take Qt's Windows platform, not the X11 one set for Linux programs.
unset QT_QPA_PLATFORM
"$@"
