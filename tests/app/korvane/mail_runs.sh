#!/usr/bin/env bash
# The mailbox against the stand-in backend, started here on a free port. A first start makes the
# player's account; the backend then gets two mails for it, a gift of 500 gold and 20 diamonds and
# a note without rewards. The next start lists both; the gift is opened and received with two
# quick touches: one delete, the reward popup with its gold, the gold granted once, the gift gone
# from the open mailbox and from the backend's mails (kept among the deleted ones). A restart
# shows the granted gold and only the note; receiving all of it shows no reward popup and leaves
# the empty notice, and the backend holds no mail for the player. With a display, the gift added
# again is opened in a window and drawn.
# Usage: mail_runs.sh KORVANE_BACKEND KORVANE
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
expect() { grep -qF -- "$2" "$work/$1.out" || fail "$1 did not print $2"; }
expect_not() { if grep -qF -- "$2" "$work/$1.out"; then fail "$1 printed $2"; fi; }
sql() { sqlite3 "$work/k.db" "$1"; }

start_backend() {
  rm -f "$work/port"
  "$backend" --db "$work/k.db" --port 0 --port-file "$work/port" >"$work/backend.out" 2>&1 &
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

# The game against the backend with a script of touches, for some seconds.
play() {
  local name=$1 seconds=$2
  shift 2
  printf '%s\n' "$@" >"$work/$name.txt"
  "$game" --headless --data-dir "$work/data" --backend "http://127.0.0.1:$port" --script "$work/$name.txt" \
    --seconds "$seconds" >"$work/$name.out" 2>&1 || fail "the $name run ended with $?"
}

# 1. A first start makes the account; the backend then gets the two mails for it.
start_backend
"$game" --headless --fresh --data-dir "$work/data" --backend "http://127.0.0.1:$port" >"$work/first.out" 2>&1 ||
  fail "the first start did not reach the lobby"
expect first 'uiGold/txtValue "1,000"'
user=$(sql "SELECT user_id FROM users")
[ -n "$user" ] || fail "no account was made"
stop_backend
cat >"$work/mails.json" <<'MAILS'
[{"mail_id": "gift", "mail_title": "mail_title", "mail_body": "mail_empty", "expiration_date": 1798761600,
  "mail_items": [{"itemKey": "gold", "itemType": "CURRENCY", "itemVal": "500"},
                 {"itemKey": "dia", "itemType": "CURRENCY", "itemVal": "20"}]},
 {"mail_id": "note", "mail_title": "note_title", "mail_body": "note_body", "expiration_date": 1798761600}]
MAILS
"$backend" --db "$work/k.db" --add-mail "$user" "$work/mails.json" >"$work/add.out" 2>&1 || fail "the mails were not added"

# 2. The mailbox lists both; the gift is received with two quick touches, granted once.
start_backend
play receive 20 "press 6:goTouchScreen" "press 10:btnMail" "press 12:mail_gift" "press 14:btnReceive" \
  "press 14.03:btnReceive" "press 17:reward_popup"
expect receive 'popup_mail shown "Mailbox" "Mailbox" "Until 2027/01/01 12:00" "x500" <Atlas/item.spriteatlas[gold]> "x20" <Atlas/item.spriteatlas[dia]> "[-note_title-]"'
expect receive 'popup_mail_content shown "Mailbox" "No mail" "x500" <Atlas/item.spriteatlas[gold]> "x20" <Atlas/item.spriteatlas[dia]> "Receive"'
expect receive 'reward_popup shown "gold" "500"'
expect receive 'uireward_cell shown "dia" "20"'
[ "$(grep -c ' reward_popup shown' "$work/receive.out")" = 1 ] || fail "not one reward popup"
expect receive 'uiGold/txtValue "1,500"'
expect_not receive 'uiGold/txtValue "2,000"'
[ "$(sql "SELECT group_concat(mail_id) FROM mails WHERE user_id = '$user'")" = note ] || fail "the gift is still on the backend"
[ "$(sql "SELECT group_concat(mail_id) FROM deleted_mails WHERE user_id = '$user'")" = gift ] ||
  fail "the backend did not keep the gift as received"
gold=$(sql "SELECT data FROM records WHERE user_id = '$user' AND table_name = 'Inventory'" | base64 -d | gunzip)
case "$gold" in *'"Key":"gold","Amount":1500'*) ;; *) fail "the backend's inventory does not hold 1,500 gold: $gold" ;; esac

# 3. A restart: the gold once, only the note; receiving all of it shows no reward popup.
play again 15 "press 6:goTouchScreen" "press 10:btnMail" "press 12:btnReceiveAll"
expect again 'uiGold/txtValue "1,500"'
expect again 'popup_mail shown "Mailbox" "[-note_title-]"'
expect_not again 'mail_gift'
expect again 'popup_mail/goEmptyMail "No mail"'
expect_not again ' reward_popup shown'
[ "$(sql "SELECT COUNT(*) FROM mails WHERE user_id = '$user'")" = 0 ] || fail "the note is still on the backend"

# 4. In a window, when there is a display: a new mail's contents over the mailbox, drawn.
if [ -n "${DISPLAY:-}" ]; then
  stop_backend
  "$backend" --db "$work/k.db" --add-mail "$user" "$work/mails.json" >"$work/add.out" 2>&1 || fail "the mails were not added again"
  start_backend
  printf '%s\n' "press 6:goTouchScreen" "press 10:btnMail" "press 12:mail_gift" >"$work/window.txt"
  "$game" --data-dir "$work/data" --backend "http://127.0.0.1:$port" --script "$work/window.txt" \
    --screenshot "13:$work/mail.png" --seconds 14 >"$work/window.out" 2>"$work/window.err" || fail "the window run ended with $?"
  if grep -q "running headless" "$work/window.err"; then fail "the window run found no window"; fi
  expect window 'popup_mail_content shown "Mailbox" "No mail" "x500" <Atlas/item.spriteatlas[gold]> "x20" <Atlas/item.spriteatlas[dia]> "Receive"'
  expect window "screenshot $work/mail.png"
  [ -s "$work/mail.png" ] || fail "the window run wrote no picture of the mail"
fi
stop_backend
echo "1 passed, 0 failed"
