#!/usr/bin/env bash
# Two real windows on one data folder under Xvfb, as when the game is opened twice by
# mistake: the second says so, plays level 1-1 to its end with the mouse, and the progress
# file the first one holds is left as it was.
# Usage: two_windows_test.sh SLIDELAB FIXTURE_ASSETS
set -euo pipefail
slidelab=$1
assets=$2
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "Xvfb or xdotool is not installed (scripts/setup installs them): skipped"
  exit 77
fi

work=$(mktemp -d)
xvfb_pid=
first_pid=
second_pid=
cleanup() {
  set +e
  for pid in "$second_pid" "$first_pid"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
  done
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  for log in first second; do
    [ -f "$work/$log.log" ] && sed "s/^/  $log: /" "$work/$log.log" | head -40
  done
  exit 1
}

Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 </dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

# Level 1-1 solved before, in more moves than its best.
mkdir "$work/data"
printf '%s' '{"pref_game_save":"{\"value\":[{\"move\":9,\"level\":101,\"isBestMoved\":false}]}"}' \
  >"$work/data/prefs.json"
cp "$work/data/prefs.json" "$work/saved.json"

open_window() {  # name
  SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$slidelab" --scene 4 --level 101 \
    --screen 360x640 --assets "$assets" --data-dir "$work/data" \
    --state-file "$work/$1-state.json" >"$work/$1.log" 2>&1 </dev/null &
}
open_window first
first_pid=$!
timeout 60 xdotool search --sync --name '^Slide Lab$' >/dev/null || fail "no first window"
open_window second
second_pid=$!
for _ in $(seq 600); do
  [ "$(xdotool search --name '^Slide Lab$' | wc -l)" -ge 2 ] && break
  sleep 0.1
done
window=$(xdotool search --pid "$second_pid" --name '^Slide Lab$' | head -1) ||
  fail "no second window"

expected="[warning] cannot keep preferences in the data folder $work/data (another game is using it); they are kept in memory and lost when the game ends"
grep -qxF "$expected" "$work/second.log" || fail "the second window did not say so"
grep -qF "another game" "$work/first.log" && fail "the first window was told of another game"

# The second window's state, once it matches a pattern.
state_with() {
  for _ in $(seq 50); do
    kill -0 "$second_pid" 2>/dev/null || fail "the second window ended"
    rm -f "$work/second-state.json"
    kill -USR1 "$second_pid"
    for _ in $(seq 100); do [ -s "$work/second-state.json" ] && break; sleep 0.05; done
    grep -q -- "$1" "$work/second-state.json" 2>/dev/null && return
    sleep 0.1
  done
  fail "the second window's state never matched $1: $(head -c 600 "$work/second-state.json")"
}

# Drags the character on cell (X, Y) of the second window 70 points towards DX, DY.
drag() {  # x y dx dy
  state_with "\"tile\":\[$1,$2\]"
  local line x y
  line=$(grep -m1 "\"asset\":\"Player.*\"tile\":\[$1,$2\]" "$work/second-state.json") ||
    fail "no character on ($1, $2)"
  x=$(sed 's/.*"window":\[\([-0-9.]*\),.*/\1/' <<<"$line" | cut -d. -f1)
  y=$(sed 's/.*"window":\[[-0-9.]*,\([-0-9.]*\)\].*/\1/' <<<"$line" | cut -d. -f1)
  xdotool mousemove --window "$window" "$x" "$y"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.1
  for step in 10 25 45 70; do
    xdotool mousemove --window "$window" $((x + $3 * step)) $((y + $4 * step))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.5
}
drag 5 6 -1 0
drag 3 11 0 1
state_with '"currentMove": 2,'
# The win is saved by the game, into the second window's memory.
saved='[info] Game Saved [Serialized] > {"value":[{"move":2,"level":101,"isBestMoved":true}]}'
for _ in $(seq 50); do grep -qxF "$saved" "$work/second.log" && break; sleep 0.1; done
grep -qxF "$saved" "$work/second.log" || fail "the second window did not save the win"

for pid in "$second_pid" "$first_pid"; do
  kill -TERM "$pid"
  wait "$pid" || fail "a window did not end cleanly"
done
second_pid=
first_pid=
cmp -s "$work/saved.json" "$work/data/prefs.json" ||
  fail "the progress file changed: $(cat "$work/data/prefs.json")"
echo "1 passed, 0 failed"
