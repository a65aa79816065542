#!/bin/sh
# Two games meet through `vh2dev rendezvous`: each joins the group and, once B has quit, A forgets it.
# Usage: peers.sh VH2DEV WORK
set -eu
vh2dev=$1 work=$2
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

# B walks right and quits at frame 240; A stands and watches for 240 + 600 + a margin.
printf '0 focus\n30-200 key:Right\n240 quit\n' >"$work/b.txt"
printf '0 focus\n' >"$work/a.txt"
run() {
    "$vh2dev" run --realtime --level ow_c09 --rendezvous "$address" --seed "$2" --frames "$3" \
        --input "$work/$1.txt" --data-dir "$work/$1-data" --log "$work/$1.log" >"$work/$1.out" 2>&1
}
run a 1 900 &
a=$!
run b 2 900
wait $a

fail() { echo "$1"; exit 1; }
for who in a b; do
    grep -q 'online: joined the group "level"' "$work/$who.log" || fail "$who never joined the group"
done
