#!/usr/bin/env bash
# Plays seeds FIRST..LAST with `vh2dev autoplay` (at most JOBS at once) and sums up their reports: the
# figures of docs/autoplay.md. Each seed's report, log and shots stay in OUT/seed-S/.
#   scripts/autoplay-seeds.sh [-b BUILD] [-g GOAL] [-f FRAMES] [-j JOBS] [-o OUT] FIRST LAST
set -euo pipefail
build=build/dev goal=dungeon frames=100000 jobs=4 out=/tmp/autoplay-seeds
while getopts "b:g:f:j:o:" opt; do
    case $opt in
        b) build=$OPTARG ;;
        g) goal=$OPTARG ;;
        f) frames=$OPTARG ;;
        j) jobs=$OPTARG ;;
        o) out=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -eq 2 ] || { echo "usage: $0 [-b BUILD] [-g GOAL] [-f FRAMES] [-j JOBS] [-o OUT] FIRST LAST" >&2; exit 2; }
vh2dev=$(realpath "$build/tools/dev/vh2dev")
rm -rf "$out"
mkdir -p "$out"
export vh2dev goal frames out
seq "$1" "$2" | xargs -P "$jobs" -I{} bash -c '
    d="$out/seed-{}"; mkdir -p "$d"
    "$vh2dev" autoplay --seed {} --goal "$goal" --frames "$frames" --data-dir "$d/data" \
        --report "$d/report.json" --shots "$d/shots" --log "$d/log.txt" >"$d/out.txt" 2>"$d/err.txt" || true
    rm -rf "$d/data"'
python3 - "$out" "$1" "$2" <<'EOF'
import json, os, statistics, sys
out, first, last = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
done, kills, deaths, lost, stuck, fights = 0, [], 0, 0, [], {}
print(f"{'seed':>4} {'start':7} {'outcome':12} {'frames':>6} {'boss kill':>9} {'deaths':>6}  stuck")
for s in range(first, last + 1):
    try:
        r = json.load(open(os.path.join(out, f"seed-{s}", "report.json")))
    except (OSError, ValueError):
        print(f"{s:>4} no report"); continue
    done += bool(r["reached"])
    if r["firstBossKill"] is not None: kills.append(r["firstBossKill"])
    deaths += len(r["deaths"]); lost += sum(1 for d in r["deaths"] if d.get("gameOver"))
    for b in r["bosses"]:
        fights.setdefault(b["name"], []).append((b["frames"], b["killed"], b["heroDied"]))
    st = r.get("stuckAll") or []
    for p in st: stuck.append((s, p))
    first_stuck = f"{len(st)}: first at {st[0]['frame']} in {st[0]['level']} ({st[0]['task']})" if st else "-"
    bk = r["firstBossKill"] if r["firstBossKill"] is not None else "-"
    print(f"{s:>4} {r['startArea']:7} {r['outcome']:12} {r['frames']:>6} {bk:>9} {len(r['deaths']):>6}  {first_stuck}")
n = last - first + 1
print(f"\n{done} of {n} reached; {deaths} deaths ({lost} lost the character)")
if kills:
    print(f"frames to the first boss kill: median {statistics.median(kills):.0f}, worst {max(kills)}, best {min(kills)}")
print("boss fights (frames; k = killed, d = hero died):")
for name, f in sorted(fights.items()):
    won = [x[0] for x in f if x[1]]
    med = f"median of the won {statistics.median(won):.0f}, longest {max(won)}" if won else "none won"
    print(f"  {name}: {len(f)} fights, {len(won)} won, {sum(1 for x in f if x[2])} lost; {med}")
print(f"stuck points: {len(stuck)}")
for s, p in stuck:
    print(f"  seed {s}: frame {p['frame']} in {p['level']} at ({p['x']:.0f}, {p['y']:.0f}): {p['task']}")
EOF
