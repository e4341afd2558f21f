#!/usr/bin/env bash
# Fails when a translation of Vorl's own words is behind the code, lacks a
# string, or is not built into the program.
# Usage: translations_current.sh LUPDATE BUILT_LANGUAGE...
set -euo pipefail
shopt -s nullglob
root=$(cd "$(dirname "$0")/../.." && pwd)
lupdate=$1
shift
status=0

# Out of date: what scripts/update-translations would change in a copy.
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$root"/translations/vorl_*.ts "$copy"/
VORL_TRANSLATIONS=$copy LUPDATE=$lupdate "$root/scripts/update-translations"
if ! diff -u "$root/translations" "$copy"; then
    echo "translations/ is out of date with the code: run scripts/update-translations" >&2
    status=1
fi

# Missing: a message that is new, unfinished or left empty.
for ts in "$copy"/vorl_*.ts; do
    name=translations/$(basename "$ts")
    if grep -n 'type="unfinished"\|<translation></translation>\|<translation/>' "$ts" >&2; then
        echo "$name: the messages above are not translated" >&2
        status=1
    fi
    language=$(basename "$ts" .ts)
    language=${language#vorl_}
    if [[ " $* " != *" $language "* ]]; then
        echo "$name: not built into the program: add $language to ui/language/CMakeLists.txt" >&2
        status=1
    fi
done
exit $status
