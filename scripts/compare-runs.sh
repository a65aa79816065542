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

report() { # FILE [BEFORE AFTER]: the first difference of a text file (of these copies of it, if given)
    local f="$1" fa="${2:-$a/$1}" fb="${3:-$b/$1}" at n
    at=$(cmp "$fa" "$fb" 2>&1)
    if [[ "$at" == *EOF* ]]; then # one file is the start of the other
        local shorter=after
        [[ "$at" == *"EOF on $fa"* ]] && shorter=before
        echo "differs: $f: $shorter ends early, after line ${at##*line }"
        return
    fi
    n=$(sed -E 's/.* line ([0-9]+).*/\1/' <<<"$at")
    local before after
    before=$(sed -n "${n}p" "$fa") after=$(sed -n "${n}p" "$fb")
    case "$f" in
    *.jsonl)
        echo "differs: $f: frame $(jq -r .frame <<<"$before" 2>/dev/null || echo "$((n - 1))")"
        fields "$before" "$after" | sed 's/^/  /' ;;
    *) printf 'differs: %s: line %s\n  before: %s\n  after:  %s\n' "$f" "$n" "$before" "$after" ;;
    esac
}

# Fields a trace gains are an extension, not a change of play: a trace whose lines carry top-level fields
# the other side's lack is compared without them (named once at the end); a difference left is reported
# from the copies without them.
newer=""
trimmed=$(mktemp -d)
trap 'rm -rf "$trimmed"' EXIT
traceReport() { # FILE: reports the first difference, or returns 0 when only new fields differ
    local f="$1" keysA keysB extra
    if command -v jq >/dev/null && keysA=$(head -n1 "$a/$f" | jq -c 'keys_unsorted' 2>/dev/null) &&
        keysB=$(head -n1 "$b/$f" | jq -c 'keys_unsorted' 2>/dev/null); then
        extra=$(jq -rn --argjson a "$keysA" --argjson b "$keysB" \
            'if ($a - $b) != [] then empty else ($b - $a) | join(",") end')
        if [ -n "$extra" ]; then
            jq -c . "$a/$f" >"$trimmed/before" && jq -c --arg k "$extra" 'delpaths($k | split(",") | map([.]))' \
                "$b/$f" >"$trimmed/after" || { report "$f"; return 1; }
            newer="$extra"
            cmp -s "$trimmed/before" "$trimmed/after" && return 0
            report "$f" "$trimmed/before" "$trimmed/after"
            return 1
        fi
    fi
    report "$f"
    return 1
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
    elif [[ "$f" == *.jsonl ]]; then
        traceReport "$f" && continue
    else
        report "$f"
    fi
    bad=$((bad + 1))
done < <(LC_ALL=C sort -u <(files "$a") <(files "$b"))

[ -z "$newer" ] || echo "compare-runs: traces compared without the fields only the after side has: $newer"
if [ "$bad" -eq 0 ]; then
    echo "compare-runs: $total files, all identical"
    exit 0
fi
echo "compare-runs: $bad of $total files differ"
exit 1
