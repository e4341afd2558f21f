#!/usr/bin/env bash
# installer_test.sh RUN_UNDER_WINE SETUP_EXE VERSION PUBLISHER
# The installer under Wine, as a Windows user meets it: a silent install into
# a fresh prefix, without administrator rights, puts the program, a Start menu
# entry and an entry in the list of installed apps in place; the installed
# program starts and Alt+F4 ends it with code 0; the entry's quiet uninstall
# command then, without showing a window, takes everything away again: every
# file, folder and registry key of the prefix is as it was before, the
# temporary folder's too.
set -euo pipefail
run_under_wine=$1
setup=$2
version=$3
publisher=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\io.github.vorl.Vorl'

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

. "$root/scripts/lib/private_display.sh"
start_private_display || fail "no display"
# Qt on Windows finds its own platform; Wine would pass on the choice of X11.
unset QT_QPA_PLATFORM
export HOME=$private_work
prefix=$private_work/wine
wine() { "$run_under_wine" "$prefix" "$@"; }
# Every program in the prefix has ended (the uninstaller's copy of itself
# too) and the registry is on disk once the prefix's server has gone.
settle() { WINEPREFIX=$prefix /usr/lib/wine/wineserver64 --wait; }
end_wine() {
    WINEPREFIX=$prefix /usr/lib/wine/wineserver64 --kill 2>/dev/null || true
    end_background
}
trap end_wine EXIT

# Every file and folder of the prefix, and every key and value of its
# registry hives, but the times Wine stamps on keys as it writes them, and
# the display adapters and monitors, which Wine records anew, with the time,
# whenever it starts on the X screen: their classes, and the monitors'
# interface, whose device's name Wine writes in another case once a program
# built on Qt 6.8 has run. Wine 10 keeps them under ControlSet001, to which
# its CurrentControlSet links.
prefix_state() {
    (cd "$prefix/drive_c" && find . | sort)
    sed -e '/^#time=/d' -e 's/^\(\[.*\]\) [0-9]*$/\1/' "$prefix"/*.reg |
        awk '/^\[/ { skipped = /^\[System\\\\(CurrentControlSet|ControlSet001)\\\\Control\\\\Class\\\\\{4D36E96[8E]-/ ||
                      /^\[System\\\\(CurrentControlSet|ControlSet001)\\\\Control\\\\DeviceClasses\\\\\{E6F07B5F-EE97-4A90-B076-33F57BF4EAA7\}/ }
            !skipped'
}
registry_value() {
    wine reg query "$uninstall_key" /v "$1" 2>/dev/null | sed -n "s/^ *$1 *REG_[A-Z]* *//p" | tr -d '\r'
}

wine wineboot --init >/dev/null 2>&1
# Every Windows user has a temporary folder and console settings; Wine makes
# them for the first program that asks, here a console window.
wine start /wait /min cmd /D /C if not exist %TEMP% mkdir %TEMP% >/dev/null 2>&1
settle
prefix_state >"$private_work/before"

wine "$setup" /S || fail "the installer failed"
settle
location=$(registry_value InstallLocation)
[ -n "$location" ] || fail "no entry in the list of installed apps"
folder=$(wine winepath -u "$location" 2>/dev/null | tr -d '\r')
for file in Vorl.exe LICENSE.txt README.txt Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "$file not installed in $location"
done
case $location in
*\\AppData\\Local\\Programs\\Vorl) ;;
*) fail "installed in $location, not in the user's own programs folder" ;;
esac
[ "$(registry_value DisplayName)" = Vorl ] || fail "listed as '$(registry_value DisplayName)'"
[ "$(registry_value DisplayVersion)" = "$version" ] || fail "listed with version '$(registry_value DisplayVersion)'"
[ "$(registry_value Publisher)" = "$publisher" ] || fail "listed with publisher '$(registry_value Publisher)'"
[ "$(registry_value DisplayIcon)" = "$location\\Vorl.exe,0" ] || fail "listed with icon '$(registry_value DisplayIcon)'"
shortcut=$(find "$prefix/drive_c/users" -path '*/Start Menu/Programs/Vorl.lnk')
[ -n "$shortcut" ] || fail "no Start menu entry"

wine "$location\\Vorl.exe" </dev/null &
vorl_pid=$!
background_pids+=("$vorl_pid")
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vorl$' | head -n 1) || true
[ -n "$window" ] || fail "the installed program showed no window"
xdotool windowfocus --sync "$window" key --clearmodifiers alt+F4
status=0
timeout 30 tail --pid="$vorl_pid" -f /dev/null || fail "still running after Alt+F4"
wait "$vorl_pid" || status=$?
[ "$status" -eq 0 ] || fail "the installed program ended with status $status"

quiet_uninstall=$(registry_value QuietUninstallString)
[ -n "$quiet_uninstall" ] || fail "no quiet uninstall command"
# As Windows runs it: the quoted program, then its arguments.
uninstaller=${quiet_uninstall#\"}
uninstaller=${uninstaller%%\"*}
read -r -a uninstall_arguments <<<"${quiet_uninstall##*\"}"
# A silent uninstall shows nothing: every window that shows while it and its
# clean-up run is listed, and none may be new.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort -u || true; }
visible_windows >"$private_work/windows_before"
: >"$private_work/windows_during"
(
    while [ ! -e "$private_work/uninstalled" ]; do
        for id in $(visible_windows | comm -13 "$private_work/windows_before" -); do
            echo "$id $(xdotool getwindowname "$id" 2>/dev/null)" >>"$private_work/windows_during"
        done
        sleep 0.1
    done
) &
background_pids+=("$!")
wine "$uninstaller" "${uninstall_arguments[@]}" || fail "the uninstaller failed"
settle
touch "$private_work/uninstalled"
wait "${background_pids[-1]}"
[ ! -s "$private_work/windows_during" ] ||
    fail "the silent uninstall showed windows: $(sort -u "$private_work/windows_during" | tr '\n' ';')"
# The uninstaller's copy deletes itself, through the hidden prompt, before
# the restart below would.
leftover=$(find "$prefix/drive_c/users" -ipath '*/temp/~nsu*')
[ -z "$leftover" ] || fail "the uninstaller's copy is still there: $leftover"
# NSIS also asks Windows to delete the uninstaller's copy at the next start,
# which the uninstaller has done already; the request stays in the registry
# until then.
wine wineboot --restart >/dev/null 2>&1
settle

prefix_state >"$private_work/after"
diff "$private_work/before" "$private_work/after" >&2 || fail "the prefix differs after the uninstall (above)"
echo "installed, listed, started, ended with code 0 and uninstalled without a trace"
