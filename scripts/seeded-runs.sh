#!/usr/bin/env bash
# The seeded scripted runs of the test suite (route, fight, loot, world objects, the bestiary arena, the
# bosses, the rig, the hero) as a record of the game's behaviour: their traces (one JSON line a frame) and
# store dumps and logs. Record them before a change that must not alter play, record them again after, compare:
#
#   scripts/seeded-runs.sh record BUILD_DIR OUT_DIR     runs the tests in BUILD_DIR, copies what they wrote
#   scripts/seeded-runs.sh compare BEFORE_DIR AFTER_DIR names each file that differs and its first frame
#
# Runs without a seed (the unseeded grave line and plate walks, the hero's one-frame store checks) draw
# a seed of their own each time and are left out.
set -euo pipefail

tests='^vh2dev\.(HeroTraceRun|RigDressRun|WorldObjectsRun|LootTakeRun|DungeonRouteRun|FightRun|Bestiary.*|Boss\..*)$'
unseeded='^world_run/(grave-line|plate|plate-up)[.-]|^hero_run/after\.json$'

usage() {
  echo "usage: $0 record BUILD_DIR OUT_DIR | compare BEFORE_DIR AFTER_DIR" >&2
  exit 2
}

record() {
  local build=$1 out=$2 work
  work=$(cd "$build" && pwd)/tools/dev
  ctest --test-dir "$build" -R "$tests" -j "${JOBS:-4}" --output-on-failure
  rm -rf "$out"
  mkdir -p "$out"
  (cd "$work" && find bestiary boss_* fight_run hero_run loot_run rig_run route_run world_run \( -name data -o -name '*-data' -o -name 'shots' -o -name '*-shots' -o -name assets \) -prune \
    -o -type f \( -name '*.jsonl' -o -name '*.json' -o -name '*.log' -o -name 'log.txt' \) -print) | sort |
    while read -r f; do
      [[ $f =~ $unseeded ]] && continue
      mkdir -p "$out/$(dirname "$f")"
      # The achievements' wall-clock stamps are the one thing a log line carries that a replay cannot.
      sed -E 's/ at [0-9]{8}T[0-9]{6}Z/ at (time)/' "$work/$f" >"$out/$f"
    done
  echo "seeded-runs: $(find "$out" -type f | wc -l) files recorded in $out"
}

compare() {
  local before=$1 after=$2 differ=0 files=0
  while read -r f; do
    files=$((files + 1))
    if [ ! -f "$after/$f" ]; then
      echo "missing: $f"
      differ=1
      continue
    fi
    if ! cmp -s "$before/$f" "$after/$f"; then
      differ=1
      line=$( (cmp "$before/$f" "$after/$f" 2>/dev/null || true) | sed -n "s/.* line \([0-9]*\)$/\1/p")
      if [[ $f == *.jsonl ]]; then
        echo "differs: $f from frame $((line - 1))"
      else
        echo "differs: $f (line $line)"
      fi
    fi
  done < <(cd "$before" && find . -type f | sed 's|^\./||' | sort)
  if [ $differ -ne 0 ]; then
    echo "seeded-runs: the runs differ" >&2
    return 1
  fi
  echo "seeded-runs: all $files files identical, frame for frame"
}

[ $# -eq 3 ] || usage
case $1 in
record) record "$2" "$3" ;;
compare) compare "$2" "$3" ;;
*) usage ;;
esac
