#!/usr/bin/env bash
# compare-runs.sh BEFORE AFTER: whether two records of tools/dev/record/record-runs.cmake play the same.
# Names each file that differs or is on one side only, with its first difference: for a trace the
# frame and the fields that differ, for a dump or a log the line; pictures compare byte for byte.
# Exits 0 when every file is identical, 1 otherwise.
set -uo pipefail
if [ $# -ne 2 ] || [ ! -d "$1/runs" ] || [ ! -d "$2/runs" ]; then
    echo "usage: compare-runs.sh BEFORE AFTER (two folders made by tools/dev/record/record-runs.cmake)" >&2
    exit 2
fi
a="$1/runs" b="$2/runs"

files() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }

# The fields of two trace lines that differ, as paths (.hero.stamina, .foes[2].hp) with both values.
fields() {
    if command -v jq >/dev/null; then
        jq -rn --argjson a "$1" --argjson b "$2" '
            def at($v; $p): try ($v | getpath($p)) catch null;
            [($a, $b) | paths(scalars)] | unique | map(select(at($a; .) != at($b; .))) | .[:8][] |
            "\(map(if type == "number" then "[\(.)]" else ".\(.)" end) | join("")): \(at($a; .) | tojson) -> \(at($b; .) | tojson)"'
    else
        diff <(tr ',' '\n' <<<"$1") <(tr ',' '\n' <<<"$2") | grep '^[<>]' | head -8
    fi
}

report() { # FILE: the first difference of a text file
    local f="$1" at n
    at=$(cmp "$a/$f" "$b/$f" 2>&1)
    if [[ "$at" == *EOF* ]]; then # one file is the start of the other
        local shorter=after
        [[ "$at" == *"EOF on $a/"* ]] && shorter=before
        echo "differs: $f: $shorter ends early, after line ${at##*line }"
        return
    fi
    n=$(sed -E 's/.* line ([0-9]+).*/\1/' <<<"$at")
    local before after
    before=$(sed -n "${n}p" "$a/$f") after=$(sed -n "${n}p" "$b/$f")
    case "$f" in
    *.jsonl)
        echo "differs: $f: frame $(jq -r .frame <<<"$before" 2>/dev/null || echo "$((n - 1))")"
        fields "$before" "$after" | sed 's/^/  /' ;;
    *) printf 'differs: %s: line %s\n  before: %s\n  after:  %s\n' "$f" "$n" "$before" "$after" ;;
    esac
}

total=0 bad=0
while read -r f; do
    total=$((total + 1))
    if [ ! -e "$b/$f" ]; then
        echo "only before: $f"
    elif [ ! -e "$a/$f" ]; then
        echo "only after: $f"
    elif cmp -s "$a/$f" "$b/$f"; then
        continue
    elif [[ "$f" == *.png ]]; then
        echo "differs: $f (picture)"
    else
        report "$f"
    fi
    bad=$((bad + 1))
done < <(LC_ALL=C sort -u <(files "$a") <(files "$b"))

if [ "$bad" -eq 0 ]; then
    echo "compare-runs: $total files, all identical"
    exit 0
fi
echo "compare-runs: $bad of $total files differ"
exit 1
