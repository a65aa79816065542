#!/usr/bin/env bash
# same-play.sh REV: whether the working tree plays exactly as REV does. Checks REV out into a temporary
# worktree under build/, builds vh2dev there and here (the dev preset, through ccache), records the
# seeded runs of both with this tree's recorder (tools/dev/record/record-runs.cmake) and compares the
# records (scripts/compare-runs.sh). The records stay in build/same-play/{base,here}, their output in
# base.log and here.log. Exits 0 when every run is identical. JOBS sets the build jobs (default 6).
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: same-play.sh REV (the commit, branch or tag the working tree must play like)" >&2
    exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
commit="$(git -C "$root" rev-parse --verify "$1^{commit}")"
out="$root/build/same-play"
mkdir -p "$out"
# Under the tree, so that a compiler cache keyed on paths below a base folder serves both builds.
tree="$(mktemp -d "$out/tree.XXXXXX")"
trap 'git -C "$root" worktree remove --force "$tree" || rm -rf "$tree"' EXIT
git -C "$root" worktree add --detach --quiet "$tree" "$commit"

build() {
    [ -f "$1/build/dev/CMakeCache.txt" ] ||
        (cd "$1" && cmake --preset dev -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null)
    cmake --build "$1/build/dev" -j"${JOBS:-6}" --target vh2dev >/dev/null
}
record() { # BUILD NAME
    cmake -DBUILD="$1" -DOUT="$out/$2" -P "$root/tools/dev/record/record-runs.cmake" >"$out/$2.log" 2>&1
}

echo "same-play: building $1 ($commit) and the working tree"
build "$tree"
build "$root"
echo "same-play: recording both"
status=0
record "$tree/build/dev" base &
record "$root/build/dev" here || status=1
wait $! || status=1
tail -n 1 "$out/base.log" "$out/here.log"
"$root/scripts/compare-runs.sh" "$out/base" "$out/here" || status=1
exit "$status"
