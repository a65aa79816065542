#!/usr/bin/env bash
# Every game unit (a header with its source, as check-cycles.sh counts them) stands on one floor of
# scripts/layers.txt; a unit includes units of its own floor or lower ones only. --folders prints, instead
# of checking, the include arrows between top folders: "FROM TO LINES", then the mutual pairs.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
floors="${LAYERS:-$here/layers.txt}"
cd "$here/../game"
find . -path ./tests -prune -o -path ./app -prune -o \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' | sort |
while read -r file; do
    dir="$(dirname "$file")"
    { grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed -E 's/^[^"]*"([^"]*)".*/\1/' || true; } |
        while read -r inc; do
            if [ -f "$inc" ]; then t="$inc"; elif [ -f "$dir/$inc" ]; then t="$(realpath --relative-to=. "$dir/$inc")"; else continue; fi
            printf '%s %s %s\n' "${file%.*}" "${t%.*}" "$file"
        done
done | awk -v floors="$floors" -v mode="${1:-check}" '
    function top(u) { return index(u, "/") ? substr(u, 1, index(u, "/") - 1) : "." }
    function floor(u,   i) {
        if (u in memo) return memo[u]
        for (i = 1; i <= np; ++i) if (u ~ pat[i]) return memo[u] = fl[i]
        return memo[u] = "?"
    }
    BEGIN {
        while ((getline line < floors) > 0) {
            sub(/#.*/, "", line); n = split(line, w, /[ \t]+/); f = ""
            for (i = 1; i <= n; ++i) {
                if (w[i] == "") continue
                if (f == "") { f = w[i]; continue }
                p = w[i]; gsub(/\./, "\\.", p); gsub(/\*/, ".*", p); pat[++np] = "^" p "$"; fl[np] = f
            }
        }
    }
    mode == "--folders" {
        if ($1 !~ /^testing\// && top($1) != top($2)) lines[top($1) " " top($2)]++
        next
    }
    $1 != $2 && !(($1, $2) in seen) {
        seen[$1, $2] = 1; ++arrows; a = floor($1); b = floor($2)
        if (a == "?" || b == "?") { print "check-layers: " (a == "?" ? $1 : $2) " has no floor in " floors > "/dev/stderr"; ++bad }
        else if (a + 0 < b + 0) { print "check-layers: " $3 " (floor " a ") includes " $2 " (floor " b ")" > "/dev/stderr"; ++up }
    }
    END {
        if (mode == "--folders") {
            for (k in lines) { print k, lines[k]; ++pairs; total += lines[k]; split(k, q, " "); if ((q[2] " " q[1]) in lines && q[1] < q[2]) mutual = mutual " " q[1] "<->" q[2] }
            print pairs " folder arrows, " total " include lines; mutual:" mutual
            exit 0
        }
        if (up || bad) { print "check-layers: " up + 0 " upward, " bad + 0 " without a floor, of " arrows " unit arrows" > "/dev/stderr"; exit 1 }
        print "check-layers: " arrows " unit arrows, none upward"
    }'
