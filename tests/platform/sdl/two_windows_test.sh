#!/usr/bin/env bash
# Two real windows on one data folder under Xvfb, as when the game is opened twice by
# mistake: the second says so, plays level 1-1 to its end with the mouse, and the progress
# file the first one holds is left as it was.
# Usage: two_windows_test.sh SLIDELAB FIXTURE_ASSETS
set -euo pipefail
slidelab=$1
assets=$2
# shellcheck source=SCRIPTDIR/xvfb_window.sh
source "$(dirname "$0")/xvfb_window.sh"
require_tools Xvfb xdotool
start_xvfb

# Level 1-1 solved before, in more moves than its best.
mkdir "$work/data"
printf '%s' '{"pref_game_save":"{\"value\":[{\"move\":9,\"level\":101,\"isBestMoved\":false}]}"}' \
  >"$work/data/prefs.json"
cp "$work/data/prefs.json" "$work/saved.json"

start_game first
# Its frames run, so it holds the data folder.
find_window first
start_game second
find_window second

expected="[warning] cannot keep preferences in the data folder $work/data (another game is using it); they are kept in memory and lost when the game ends"
# Said once the game has started, after its window shows.
game_state second
grep -qxF "$expected" "$work/second.log" || fail "the second window did not say so"
grep -qF "another game" "$work/first.log" && fail "the first window was told of another game"

# Drags the character on cell (X, Y) of the second window 70 points towards DX, DY, and
# waits for the move to be counted as MOVES.
drag_to() {  # x y dx dy moves
  wait_for second "\"tile\":\[$1,$2\]"
  local line
  line=$(grep -m1 "\"asset\":\"Player.*\"tile\":\[$1,$2\]" "$work/second-state.json") ||
    fail "no character on ($1, $2)"
  # shellcheck disable=SC2046  # "X Y"
  drag "$window" $(window_point "$line") "$3" "$4"
  wait_for second "\"currentMove\": $5,"
}
drag_to 5 6 -1 0 1
drag_to 3 11 0 1 2
# The win is saved by the game, into the second window's memory.
saved='[info] Game Saved [Serialized] > {"value":[{"move":2,"level":101,"isBestMoved":true}]}'
wait_for_log second "$saved" || fail "the second window did not save the win"

for name in second first; do
  end_game "$name" || fail "a window did not end cleanly"
done
cmp -s "$work/saved.json" "$work/data/prefs.json" ||
  fail "the progress file changed: $(cat "$work/data/prefs.json")"
echo "1 passed, 0 failed"
