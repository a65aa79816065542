#!/bin/sh
# The account form posts a sign-up to `vh2dev accounts-server` and shows its reply: one post with the typed
# values, the reply in the notice line, the password in neither the log nor the store.
# Usage: account_form.sh VH2DEV SCRIPT WORK
set -eu
vh2dev=$1 script=$2 work=$3
rm -rf "$work"
mkdir -p "$work/server" "$work/shots"

"$vh2dev" accounts-server --port 0 --dir "$work/server" --delay 400 --seconds 120 >/dev/null &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true' EXIT
tries=0
while [ ! -s "$work/server/port" ]; do
    tries=$((tries + 1))
    [ $tries -lt 500 ] || { echo "the accounts server never came up"; exit 1; }
    sleep 0.02
done
port=$(cat "$work/server/port")

"$vh2dev" run --realtime --frames 130 --window 640x360 --account-form --input "$script" --data-dir "$work/data" \
    --account-server "https://localhost:$port" --ca "$work/server/ca.pem" \
    --shots "$work/shots" --log "$work/log.txt" --store-dump "$work/store.json"

fail() { echo "$1"; exit 1; }
posts=$(grep -c 'Subscription.php' "$work/server/posts.jsonl" || true)
[ "$posts" = 1 ] || fail "expected one sign-up post, found $posts"
post=$(grep 'Subscription.php' "$work/server/posts.jsonl")
digest=$(printf '%s' 'p+%w d' | sha256sum | cut -d' ' -f1)
for field in '"account_name":"a&b=c"' "\"password_sha256\":\"$digest\"" '"email":"x@y"' '"method":"POST"' \
             '"contentType":"application/x-www-form-urlencoded"'; do
    case $post in *"$field"*) ;; *) fail "the post lacks $field: $post" ;; esac
done
grep -q 'account form: the server answered "Account a&b=c created"' "$work/log.txt" ||
    fail "the reply never reached the notice line"
[ -s "$work/shots/form.png" ] || fail "no screenshot of the form"
# The notice line's grey (0x838383) is in the band of the notice line only once the reply has come.
notice() { "$vh2dev" pixels "$work/shots/$1.png" 0,12,320,16 838383; }
[ "$(notice before)" = 0 ] || fail "the notice line shows something before the reply"
[ "$(notice form)" -gt 20 ] || fail "the reply is not in the shot's notice line"
if grep -F -q 'p+%w d' "$work/log.txt" "$work/store.json" "$work/server/posts.jsonl"; then
    fail "the password was logged or stored"
fi
if grep -F -q 'p%2B%25w' "$work/log.txt" "$work/store.json"; then fail "the encoded password was logged or stored"; fi
echo "account form: one post, reply shown, no password kept"
