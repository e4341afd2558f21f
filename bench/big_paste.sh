#!/usr/bin/env bash
# Big pastes through the real clipboard into the real window, under a private
# Xvfb with no window manager. For each payload, in fresh runs of the program:
# the time from Ctrl+V until the window answers a _NET_WM_PING sent right
# after the key (the window reads the ping only once the paste is handled),
# and the program's peak resident memory (VmHWM) at that moment. The clipboard
# owner is xclip, which hands big texts over in small increments; the time
# xclip itself takes to read the same clipboard is shown beside, as the part
# of the wait that is the owner's and the X server's rather than the program's.
# The 5-digit paste gives the floor: starting xdotool and one round trip.
#
# Usage: bench/big_paste.sh VORL PASTE_ANSWER [RUNS]
# Output, as the rest of scripts/bench: a markdown section with one table of
# medians (lowest to highest in brackets); progress goes to stderr.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
vorl=$1
paste_answer=$2
runs=${3:-${PASTE_RUNS:-5}}
"$root/scripts/lib/setup" bench

. "$root/scripts/lib/private_display.sh"
start_private_display
export XDG_RUNTIME_DIR=$private_work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

payloads=$private_work/payloads
mkdir "$payloads"
head -c 10000000 /dev/zero | tr '\0' '7' >"$payloads/10 MB of digits"
# Read through process substitution: the endless writers end by SIGPIPE,
# which pipefail would take for a failure.
head -c 3000000 <(yes 12) >"$payloads/3 MB of short lines"
head -c 3000000 <(LC_ALL=C tr -dc '[:print:]' </dev/urandom) >"$payloads/3 MB of random printable text"
printf 12345 >"$payloads/5 digits (for scale)"

median() { sort -n | awk '{v[NR] = $1} END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%s [%s to %s]", m, v[1], v[NR]}'; }

owner_pid=
own_clipboard() {
    xclip -selection clipboard -quiet <"$1" >/dev/null 2>&1 &
    owner_pid=$!
    background_pids+=("$owner_pid")
    owned() { xclip -selection clipboard -o -t TARGETS >/dev/null 2>&1; }
    poll owned
}

drop_clipboard() {
    kill "$owner_pid" 2>/dev/null || true
    wait "$owner_pid" 2>/dev/null || true
}

echo "## Pasting into the field through the real clipboard"
echo
echo "| payload | window answers after | xclip reading the same clipboard | peak RSS |"
echo "|---|---:|---:|---:|"
for payload in "$payloads"/*; do
    name=$(basename "$payload")
    answers=() transfers=() peaks=()
    for ((run = 1; run <= runs; run++)); do
        echo "$name: run $run of $runs" >&2
        own_clipboard "$payload"
        start=$(date +%s%N)
        xclip -selection clipboard -o >/dev/null
        transfers+=("$((($(date +%s%N) - start) / 1000000))")

        "$vorl" </dev/null >/dev/null 2>&1 &
        vorl_pid=$!
        background_pids+=("$vorl_pid")
        window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vorl$' | head -n 1)
        xdotool windowfocus --sync "$window"
        answers+=("$("$paste_answer" "$window")")
        peaks+=("$(awk '/^VmHWM/ {print $2}' "/proc/$vorl_pid/status")")
        kill "$vorl_pid"
        wait "$vorl_pid" 2>/dev/null || true
        drop_clipboard
    done
    printf '| %s | %s ms | %s ms | %s MiB |\n' "$name" \
        "$(printf '%s\n' "${answers[@]}" | median)" \
        "$(printf '%s\n' "${transfers[@]}" | median)" \
        "$(printf '%s\n' "${peaks[@]}" | awk '{printf "%.1f\n", $1 / 1024}' | median)"
done
echo
echo "$runs fresh runs of the program for each payload; medians, lowest to highest in brackets."
