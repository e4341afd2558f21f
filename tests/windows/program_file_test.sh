#!/usr/bin/env bash
# program_file_test.sh OBJDUMP WINDRES VORL_EXE COPYRIGHT
# Vorl.exe as a Windows user receives it: a 64-bit program with a window of
# its own (no console), loaded at a random address with high entropy and with
# its data not executable, stripped, and importing no DLL but Windows' own,
# so that the one file is the whole program; named Vorl where Windows names
# it, with its copyright signed.
set -euo pipefail
objdump=$1
windres=$2
program=$3
copyright=$4
# The DLLs that Wine provides as Windows' own.
system_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

headers=$("$objdump" -p "$program")
grep -q '^Magic.*020b' <<<"$headers" || fail "not a PE32+ (64-bit) program"
grep -q '^Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a Windows GUI program: $(grep '^Subsystem' <<<"$headers")"
for characteristic in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    grep -q "^[[:space:]]*$characteristic\$" <<<"$headers" || fail "$characteristic is not set"
done
grep -q '^[[:space:]]*[0-9]* \.reloc ' <("$objdump" -h "$program") || fail "no relocations: the program cannot move"
if "$objdump" -h "$program" | grep -q ' \.debug_'; then
    fail "not stripped: debug sections left in"
fi

mapfile -t imports < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
[ ${#imports[@]} -gt 0 ] || fail "no imports read"
for dll in "${imports[@]}"; do
    case ${dll,,} in
    # API sets: names that Windows' loader itself maps to its own DLLs.
    api-ms-win-*) ;;
    *) [ -f "$system_dlls/${dll,,}" ] || fail "imports $dll, which is not Windows' own" ;;
    esac
done
# The version information as the program file holds it, in UTF-16; windres
# writes a character outside ASCII as an octal escape (the copyright sign, 251).
version=$("$windres" -J coff -i "$program" -O rc)
version_value() {
    sed -n "s/^ *VALUE \"$1\", L\{0,1\}\"\(.*\)\"\$/\1/p" <<<"$version"
}
for name in FileDescription ProductName; do
    [ "$(version_value $name)" = Vorl ] || fail "$name is '$(version_value $name)', not Vorl"
done
[ "$(version_value LegalCopyright)" = "Copyright \\251 $copyright" ] ||
    fail "LegalCopyright is '$(version_value LegalCopyright)'"

echo "64-bit GUI program, relocatable, data not executable, stripped; imports only: ${imports[*]}; named Vorl"
