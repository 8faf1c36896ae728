#!/usr/bin/env bash
# A new player's first session (the script beside this file) played headless against the stand-in
# backend, started here on a free port: the session's presses all find what they are meant for,
# the player's records end in the backend's database (the first chapter cleared with its rewards
# collected, the second chapter's first stage cleared, level 4, the tutorial done, the frost dice at
# rank 2), and a second client that signs in to the same account from a folder of its own sees the
# same progress in its lobby.
# The game runs on the device's clock here (it refuses --clock with --backend).
# Usage: backend_session.sh KORVANE_BACKEND KORVANE SCRIPT
set -euo pipefail
backend=$1
game=$2
script=$3
work=$(mktemp -d)
backend_pid=
cleanup() {
  if [ -n "$backend_pid" ]; then kill "$backend_pid" 2>/dev/null || true; wait "$backend_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; for f in "$work"/*.out; do echo "--- $f" >&2; tail -n 200 "$f" >&2; done; exit 1; }
expect() { grep -qF -- "$2" "$work/$1.out" || fail "$1 did not print $2"; }
expect_not() { if grep -qF -- "$2" "$work/$1.out"; then fail "$1 printed $(grep -F -m1 -- "$2" "$work/$1.out")"; fi; }
sql() { sqlite3 "$work/k.db" "$1"; }
record() { sql "SELECT data FROM records WHERE user_id = '$user' AND table_name = '$1'" | base64 -d | gunzip; }
holds() { case "$(record "$1")" in *"$2"*) ;; *) fail "the backend's $1 record does not hold $2: $(record "$1")" ;; esac; }

"$backend" --db "$work/k.db" --port 0 --port-file "$work/port" >"$work/backend.out" 2>&1 &
backend_pid=$!
for _ in $(seq 1 200); do [ -s "$work/port" ] && break; sleep 0.05; done
[ -s "$work/port" ] || fail "the backend did not start"
url="http://127.0.0.1:$(cat "$work/port")"

# 1. The whole session from a fresh store against the backend.
started=$(date +%s%N)
"$game" --headless --fresh --seed 1 --tutorial --data-dir "$work/first" --backend "$url" --script "$script" \
  --seconds 548 >"$work/session.out" 2>&1 || fail "the session ended with $?"
echo "first session against the backend: $(( ($(date +%s%N) - started) / 1000000 )) ms of wall time for 548 s of game time"
expect_not session "nothing of that name is on screen"
expect_not session "not part of this build"
[ "$(grep -c 'popupResult shown "CLEAR"' "$work/session.out")" = 5 ] ||
  fail "the session did not clear the first chapter's first four stages and the second chapter's first"
for line in 'reward_popup shown "gold" "360"' 'mission_popup shown "Missions"' 'level_reward_popup shown "Level rewards"' \
  'rankup_result_popup shown "Rank up!" "Frost" "2"' 'reward_popup shown "cube_coin" "1"' 'btnPlay/txtPlay "Jouer"' \
  'hud/txtStageName "Ashen Steps 1"' 'reward_popup shown "gold" "300"'; do
  expect session "$line"
done

# 2. The records are the backend's: one account, its chapter, level, tutorial and dice.
[ "$(sql "SELECT COUNT(*) FROM users")" = 1 ] || fail "the backend holds $(sql "SELECT COUNT(*) FROM users") accounts, not 1"
user=$(sql "SELECT user_id FROM users")
holds Chapter '"Key":"chapter_1","Progress":5,"IsClear":true'
for stage in 1 2 3 4 5; do holds Chapter "{\"Key\":\"ch_1_$stage\",\"IsClear\":true,\"IsRewarded\":true"; done
holds Chapter '"Key":"chapter_2","Progress":1,"IsClear":false,"IsLock":false'
holds Chapter '{"Key":"ch_2_1","IsClear":true,"IsRewarded":true'
holds KorvanePlayer '"Level":4'
holds Tutorial '"Key":"open_dice","IsComplete":true'
case "$(record Tutorial)" in *'"IsComplete":false'*) fail "a tutorial step is not stored complete: $(record Tutorial)" ;; esac
case "$(record DiceInfo)" in *'"DiceKey":"dice_frost","Rank":2'*) ;; *) fail "the frost dice is not stored at rank 2" ;; esac

# 3. A second client on the same account, in a folder of its own with the first one's sign-in: the
#    first client keeps nothing but its sign-in and settings there, the progress is the backend's.
mkdir -p "$work/second"
cp "$work/first/prefs.json" "$work/second/prefs.json"
if grep -qE '"(Chapter|KorvanePlayer|Tutorial)"' "$work/second/prefs.json"; then
  fail "the client keeps the player's records of its own: $(cat "$work/second/prefs.json")"
fi
printf '%s\n' "press 6:goTouchScreen" "press 9:btnChapterLeft" "press 10:btnChapter" "press 12:chapter_popup/btnBack" \
  "press 13:btnChapterRight" "press 14:btnPlay" >"$work/second.txt"
"$game" --headless --seed 1 --data-dir "$work/second" --backend "$url" --script "$work/second.txt" --seconds 17 \
  >"$work/second.out" 2>&1 || fail "the second client ended with $?"
expect second 'scene Lobby'
expect second 'btnLevel/txtLevel "4"'
expect second 'uiChapter/txtChapterName "Cinder Pass"'
expect second 'uiChapter/txtStageName "Stage 2"'
expect second 'uiChapter/txtChapterName "Mossy Hollow"'
expect second 'hud/txtStageName "Glow Vents 2"'
expect_not second 'tutorialCanvas shown'
expect_not second 'uiPanelTerms shown'
popup=$(grep -F 'chapter_popup shown "Mossy Hollow"' "$work/second.out") || fail "the second client showed no chapter popup"
[ "$(grep -o '"Claimed"' <<<"$popup" | wc -l)" = 5 ] || fail "the second client's chapter popup does not show five stages claimed: $popup"
[ "$(sql "SELECT COUNT(*) FROM users")" = 1 ] || fail "the second client made an account of its own"

kill "$backend_pid"
wait "$backend_pid" || fail "the backend did not stop cleanly"
backend_pid=
echo "1 passed, 0 failed"
