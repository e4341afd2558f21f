#!/usr/bin/env bash
# program_file_test.sh OBJDUMP VORL_EXE
# Vorl.exe as a Windows user receives it: a 64-bit program with a window of
# its own (no console), loaded at a random address with high entropy and with
# its data not executable, stripped, and importing no DLL but Windows' own,
# so that the one file is the whole program.
set -euo pipefail
objdump=$1
program=$2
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
echo "64-bit GUI program, relocatable, data not executable, stripped; imports only: ${imports[*]}"
