#!/usr/bin/env bash
# Fails when the game's units include each other in a circle. A unit is a header together with its
# source (scripts/Level.h and scripts/Level.cpp are one unit); a unit depends on every game unit that one
# of its files includes. Tests and the program's entry point stand outside and are not counted.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)/game"
cd "$root"

find . -path ./tests -prune -o -path ./app -prune -o \( -name '*.h' -o -name '*.cpp' \) -print |
    sed 's|^\./||' | sort |
    while read -r file; do
        dir="$(dirname "$file")"
        { grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed -E 's/^[^"]*"([^"]*)".*/\1/' || true; } |
            while read -r inc; do
                # Includes name a path from game/, or one beside the including file.
                if [ -f "$inc" ]; then
                    target="$inc"
                elif [ -f "$dir/$inc" ]; then
                    target="$(realpath --relative-to=. "$dir/$inc")"
                else
                    continue # the engine's or a library's
                fi
                printf '%s %s\n' "${file%.*}" "${target%.*}"
            done
    done |
    awk '
    $1 != $2 { if (!(($1, $2) in seen)) { seen[$1, $2] = 1; out[$1] = out[$1] " " $2 }; units[$1] = 1; units[$2] = 1 }
    # Depth-first search; a unit met again while it is on the path closes a circle.
    function visit(u,    n, i, next_, list) {
        state[u] = 1; path[++depth] = u
        n = split(out[u], list, " ")
        for (i = 1; i <= n; ++i) {
            next_ = list[i]
            if (state[next_] == 1) { report(next_); continue }
            if (state[next_] == 0) visit(next_)
        }
        state[u] = 2; --depth
    }
    function report(u,    i, start, line) {
        for (i = depth; i >= 1; --i) if (path[i] == u) start = i
        line = ""
        for (i = start; i <= depth; ++i) line = line path[i] " -> "
        print "check-cycles: " line u > "/dev/stderr"
        ++found
    }
    END {
        for (u in units) if (state[u] == 0) visit(u)
        if (found) { print "check-cycles: " found " include circle(s) among the game units" > "/dev/stderr"; exit 1 }
        n = 0; for (u in units) ++n
        print "check-cycles: no circle among " n " game units"
    }'
