#!/usr/bin/env bash
# The stand-in backend and the game run as a player starts them: the backend on a free port, the
# game headless against it. A fresh start reaches the lobby through the server status, the login
# and the 19 loads and logs out at the end; a stored record reaches the lobby, an unreadable one
# the error popup; maintenance shows the notice; a closed port shows the busy overlay and then the
# connection error. Usage: backend_run_test.sh KORVANE_BACKEND KORVANE
set -euo pipefail
backend=$1
game=$2
work=$(mktemp -d)
backend_pid=
cleanup() {
  if [ -n "$backend_pid" ]; then kill "$backend_pid" 2>/dev/null || true; wait "$backend_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; for f in "$work"/*.out; do echo "--- $f" >&2; cat "$f" >&2; done; exit 1; }

start_backend() {
  rm -f "$work/port"
  "$backend" --db "$work/k.db" --port 0 --port-file "$work/port" "$@" >"$work/backend.out" 2>&1 &
  backend_pid=$!
  for _ in $(seq 1 200); do [ -s "$work/port" ] && break; sleep 0.05; done
  [ -s "$work/port" ] || fail "the backend did not start"
  port=$(cat "$work/port")
}

stop_backend() {
  kill "$backend_pid"
  wait "$backend_pid" || fail "the backend did not stop cleanly"
  backend_pid=
}

# 1. A first start reaches the lobby; the loads all ran and the account was logged out at the end.
start_backend
"$game" --headless --fresh --data-dir "$work/data" --backend "http://127.0.0.1:$port" >"$work/first.out" 2>&1 ||
  fail "the first start did not reach the lobby"
grep -q 'loadingBar hidden "19/19"' "$work/first.out" || fail "the 19 loads did not all run"
grep -q 'scene Lobby' "$work/first.out" || fail "the lobby was not shown"
if grep -q 'popup_error' "$work/first.out"; then fail "an error popup showed"; fi
user=$(sqlite3 "$work/k.db" "SELECT user_id || ':' || logged_in FROM users")
case "$user" in *:0) ;; *) fail "the account was not logged out at the end ($user)" ;; esac

# 2. The player's record the backend holds reaches the lobby; one the player does not read ends the
#    start-up in the error popup and stays as it was stored.
user_id=${user%%:*}
store_record() {
  sqlite3 "$work/k.db" "INSERT OR REPLACE INTO records (user_id, table_name, data)
    VALUES ('$user_id', 'KorvanePlayer', '$(printf '%s' "$1" | gzip -c | base64 -w0)')"
}
store_record '{"Level":7,"LevelExp":40,"Grade":0}'
"$game" --headless --data-dir "$work/data" --backend "http://127.0.0.1:$port" >"$work/stored.out" 2>&1 ||
  fail "the start with a stored record did not reach the lobby"
grep -q 'btnLevel/txtLevel "7"' "$work/stored.out" || fail "the stored level did not reach the lobby"
grep -q 'topBar/txtLevelExp "40/' "$work/stored.out" || fail "the stored experience did not reach the lobby"
store_record '{"Level":"seven"}'
stored=$(sqlite3 "$work/k.db" "SELECT data FROM records WHERE table_name = 'KorvanePlayer'")
"$game" --headless --data-dir "$work/data" --backend "http://127.0.0.1:$port" --seconds 10 >"$work/unreadable.out" 2>&1 ||
  fail "the start with an unreadable record failed"
grep -q "popup_error shown \"The server's reply could not be read.\"" "$work/unreadable.out" ||
  fail "no error popup for the unreadable record"
if grep -q 'scene Lobby' "$work/unreadable.out"; then fail "the lobby was shown after an unreadable record"; fi
[ "$(sqlite3 "$work/k.db" "SELECT data FROM records WHERE table_name = 'KorvanePlayer'")" = "$stored" ] ||
  fail "the unreadable record was overwritten"
stop_backend

# 3. Mails are added for a user from a file; a user id the backend does not accept is refused.
cat >"$work/mails.json" <<'MAILS'
[{"mail_title": "welcome", "mail_body": "hello", "expiration_date": 1767225600,
  "mail_items": [{"itemKey": "gold", "itemType": "CURRENCY", "itemVal": "500"}]},
 {"mail_id": "second", "mail_title": "t", "mail_body": "b"}]
MAILS
"$backend" --db "$work/k.db" --add-mail player-1 "$work/mails.json" >"$work/mail.out" 2>&1 || fail "the mails were not added"
[ "$(sqlite3 "$work/k.db" "SELECT COUNT(*) FROM mails WHERE user_id = 'player-1'")" = 2 ] || fail "not two mails"
if "$backend" --db "$work/k.db" --add-mail "x'; DROP TABLE mails;--" "$work/mails.json" >"$work/badmail.out" 2>&1; then
  fail "a bad user id was accepted"
fi
[ "$(sqlite3 "$work/k.db" "SELECT COUNT(*) FROM mails")" = 2 ] || fail "the mails changed"

# 4. Maintenance shows the notice.
start_backend --maintenance
"$game" --headless --data-dir "$work/data" --backend "http://127.0.0.1:$port" --seconds 6 >"$work/maintenance.out" 2>&1 ||
  fail "the maintenance run failed"
grep -q 'popup_notice shown "The server is under maintenance' "$work/maintenance.out" || fail "no maintenance notice"
stop_backend

# 5. A closed port: the busy overlay, then the connection error.
"$game" --headless --data-dir "$work/data" --backend "http://127.0.0.1:$port" --seconds 40 >"$work/closed.out" 2>&1 ||
  fail "the closed-port run failed"
busy=$(grep -n 'goNetwork shown' "$work/closed.out" | head -1 | cut -d: -f1)
error=$(grep -n 'popup_error shown "No connection to the server."' "$work/closed.out" | head -1 | cut -d: -f1)
[ -n "$busy" ] && [ -n "$error" ] && [ "$busy" -lt "$error" ] || fail "no busy overlay before the connection error"
echo "1 passed, 0 failed"
