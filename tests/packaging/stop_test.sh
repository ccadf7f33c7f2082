#!/usr/bin/env bash
# The workstation stopped from outside (SIGTERM) ends at once without a question nobody could
# answer, also while its start-up question is open, and leaves a session whose flights did
# not change as it was.
#   stop_test.sh SKUA
set -euo pipefail
skua=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
folder=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$folder"' EXIT

# Waits up to 20 s for a pattern in the log.
logged() {
  for _ in $(seq 200); do
    grep -q "$1" "$folder/skua.log" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

stop() {  # case: SIGTERM, then exit status 0 within 20 s
  kill -TERM "$pid"
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$1: still running 20 s after SIGTERM"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
}

# A fresh folder: the window is up, nothing to save.
QT_QPA_PLATFORM=offscreen "$skua" --folder "$folder" 2>/dev/null &
pid=$!
logged "Corvel Oceanic Air Traffic System" || fail "the workstation did not start"
stop "an empty table"
logged "Stopped from outside: no flight changed since the last save" || fail "the log does not say what was done"
[ ! -e "$folder/resources/skua.dat" ] || fail "an empty table was saved"

# A previous session: stopped while "Load previous session?" waits for an answer.
session=$'KEPT1||5030||1300||350||82||5040||1340||5050||E||0||||||||||||||0||||||\r\n\r\n'
mkdir -p "$folder/resources"
printf '%s' "$session" >"$folder/resources/skua.dat"
printf '%s' "$session" >"$folder/previous.dat"
QT_QPA_PLATFORM=offscreen "$skua" --folder "$folder" 2>/dev/null &
pid=$!
logged "New Session" || fail "the workstation did not start again"
stop "the start-up question open"
cmp -s "$folder/previous.dat" "$folder/resources/skua.dat" || fail "the previous session was overwritten"
echo "a stop from outside ends the workstation without a question and keeps an unchanged session"
