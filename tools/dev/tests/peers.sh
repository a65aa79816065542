#!/bin/sh
# Two games meet through `vh2dev rendezvous`: each joins the group and shows the other's hero where it
# stands, following it; once B has quit, A's replica of it goes within 600 frames.
# Usage: peers.sh VH2DEV WORK CHECK (CHECK: peers_check.cmake)
set -eu
vh2dev=$1 work=$2 check=$3
rm -rf "$work"
mkdir -p "$work"

"$vh2dev" rendezvous --port 0 --seconds 120 >"$work/port" &
service=$!
trap 'kill $service 2>/dev/null || true; wait $service 2>/dev/null || true' EXIT
tries=0
while [ ! -s "$work/port" ]; do
    tries=$((tries + 1))
    [ $tries -lt 500 ] || { echo "the rendezvous service never came up"; exit 1; }
    sleep 0.02
done
address=127.0.0.1:$(cat "$work/port")

# Both arrive on one spot, where each would stand in the other's way (a replica is solid to a hero): A
# comes first and steps up out of it, then stands and watches for B's 240 frames, the 600 of its silence
# and a margin; B walks left and quits at frame 240.
printf '0 focus\n30-120 key:Left\n240 quit\n' >"$work/b.txt"
printf '0 focus\n1-40 key:Up\n' >"$work/a.txt"
run() {
    "$vh2dev" run --realtime --level ow_c09 --rendezvous "$address" --seed "$2" --frames "$3" \
        --input "$work/$1.txt" --data-dir "$work/$1-data" --log "$work/$1.log" --trace "$work/$1.jsonl" \
        >"$work/$1.out" 2>&1
}
run a 1 1100 &
a=$!
sleep 1.5
run b 2 300
wait $a

fail() { echo "$1"; exit 1; }
for who in a b; do
    grep -q 'online: joined the group "level"' "$work/$who.log" || fail "$who never joined the group"
done
cmake -DTRACE="$work/a.jsonl" -DOTHER="$work/b.jsonl" -DMOVES=1 -DGONE=1 -P "$check" || fail "A's replica of B is wrong"
cmake -DTRACE="$work/b.jsonl" -DOTHER="$work/a.jsonl" -P "$check" || fail "B's replica of A is wrong"
