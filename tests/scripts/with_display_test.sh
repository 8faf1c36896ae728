#!/usr/bin/env bash
# scripts/with_display: the command runs on a display of its own that takes connections only with
# the command's cookie, its exit status is passed on, and the server is gone afterwards, whether
# the command ended by itself or the launcher was stopped by a signal (the command too then).
# Usage: with_display_test.sh <with_display> <scratch folder>
set -uo pipefail
launcher=$1 work=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }

# The command writes its server's process id (the launcher's child beside it) to a file.
server_of() { cat "$1"; }
gone() { ! kill -0 "$1" 2>/dev/null; }

# A command that ends by itself: its status comes back, its display worked, the server goes.
"$launcher" sh -c 'pgrep -P "$PPID" -x Xvfb >"$0/server"; xauth -f "$XAUTHORITY" list >"$0/cookies"
                   test -S "/tmp/.X11-unix/X${DISPLAY#:}" || exit 9; exit 3' "$work"
code=$?
[ "$code" -eq 3 ] || fail "the command's status 3 came back as $code"
server=$(server_of "$work/server")
[ -n "$server" ] || fail "the command found no server beside it"
[ -s "$work/cookies" ] || fail "the command was given no cookie"
gone "$server" || fail "the server $server is still running after the command ended"

# Without the cookie the display turns a client away (a client tried with xdpyinfo where it is).
if command -v xdpyinfo >/dev/null; then
  "$launcher" sh -c 'xdpyinfo >/dev/null 2>&1 || exit 4; XAUTHORITY=/dev/null xdpyinfo >/dev/null 2>&1 && exit 5; exit 0'
  code=$?
  [ "$code" -ne 4 ] || fail "a client with the cookie could not connect"
  [ "$code" -ne 5 ] || fail "a client without the cookie could connect"
  [ "$code" -eq 0 ] || fail "the cookie check ended with $code"
fi

# A launcher stopped by a signal stops its command and its server, and ends by that signal.
"$launcher" sh -c 'pgrep -P "$PPID" -x Xvfb >"$0/server.tmp"; echo $$ >"$0/command.tmp"
                   mv "$0/server.tmp" "$0/server2"; mv "$0/command.tmp" "$0/command"; exec sleep 600' "$work" &
launcher_pid=$!
while [ ! -e "$work/command" ] || [ ! -e "$work/server2" ]; do
  kill -0 "$launcher_pid" 2>/dev/null || fail "the launcher ended before its command started"
  sleep 0.1
done
kill -TERM "$launcher_pid"
wait "$launcher_pid"
code=$?
[ "$code" -eq 143 ] || fail "the launcher stopped by TERM ended with $code, not 143"
server=$(server_of "$work/server2")
command=$(cat "$work/command")
gone "$server" || fail "the server $server is still running after the launcher was stopped"
gone "$command" || { kill "$command"; fail "the command $command is still running after the launcher was stopped"; }

# A launcher killed outright leaves no server behind either.
rm -f "$work/command" "$work/server2"
"$launcher" sh -c 'pgrep -P "$PPID" -x Xvfb >"$0/server.tmp"; echo $$ >"$0/command.tmp"
                   mv "$0/server.tmp" "$0/server2"; mv "$0/command.tmp" "$0/command"; exec sleep 600' "$work" &
launcher_pid=$!
while [ ! -e "$work/command" ] || [ ! -e "$work/server2" ]; do
  kill -0 "$launcher_pid" 2>/dev/null || fail "the launcher ended before its command started"
  sleep 0.1
done
kill -KILL "$launcher_pid"
wait "$launcher_pid" 2>/dev/null
server=$(server_of "$work/server2")
kill "$(cat "$work/command")" 2>/dev/null
for _ in $(seq 100); do
  gone "$server" && break
  sleep 0.1
done
gone "$server" || fail "the server $server is still running after the launcher was killed"
echo "with_display: status, cookie, and the server stopped on exit, on TERM and on KILL"
