#!/usr/bin/env bash
# The installed desktop entry and metainfo: where desktops look for them, and
# with nothing for their validators to report (AppStream's pedantic notes aside).
set -euo pipefail
desktop_file_validate=$1 appstreamcli=$2 prefix=$3 id=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -x "$prefix/bin/Vorl" ] || fail "no $prefix/bin/Vorl"
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml

report=$("$desktop_file_validate" "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
for line in "Name=Vorl" "Exec=Vorl" "Icon=$id" "StartupWMClass=Vorl" "Categories=Utility;Calculator;"; do
    grep -qx "$line" "$entry" || fail "the entry lacks $line"
done

report=$("$appstreamcli" validate --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli: $report"
grep -E '^[EW]:' <<<"$report" && fail "appstreamcli: $report"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $id.desktop"
echo "desktop entry and metainfo valid"
