#!/usr/bin/env bash
# Fails when a translation of Vorl's own words is behind the code, lacks a
# string, or is not built into the program. What it reports is placed by the
# lines of translations/ itself.
# Usage: translations_current.sh LUPDATE BUILT_LANGUAGE...
set -euo pipefail
shopt -s nullglob
root=$(cd "$(dirname "$0")/../.." && pwd)
lupdate=$1
shift
status=0

# Out of date: what scripts/update-translations would change, worked out on a
# copy and shown against the file itself.
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$root"/translations/vorl_*.ts "$copy"/
VORL_TRANSLATIONS=$copy LUPDATE=$lupdate "$root/scripts/update-translations"
for ts in "$root"/translations/vorl_*.ts; do
    name=translations/$(basename "$ts")
    if ! diff -u --label "$name" --label "$name, brought in line with the code" "$ts" "$copy/$(basename "$ts")" >&2; then
        echo "$name is out of date with the code: run scripts/update-translations" >&2
        status=1
    fi
done

# Missing: a message that is new, unfinished or left empty. A vanished one
# is the code's no longer, kept as a suggestion for the translator.
for ts in "$root"/translations/vorl_*.ts; do
    name=translations/$(basename "$ts")
    if ! awk -v name="$name" '
        /<source>/ { source = $0; sub(/^ *<source>/, "", source); sub(/<\/source>.*/, "", source) }
        /type="unfinished"|<translation><\/translation>|<translation\/>/ { print name ":" FNR ": " source; missing = 1 }
        END { exit missing }' "$ts" >&2; then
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
