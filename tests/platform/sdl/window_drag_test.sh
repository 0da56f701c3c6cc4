#!/usr/bin/env bash
# A real window under Xvfb: the mouse drags a character of level 1-1 to the left and the
# game, asked for its state with SIGUSR1, shows it slid and counted a move.
# Usage: window_drag_test.sh SLIDELAB FIXTURE_ASSETS
set -euo pipefail
slidelab=$1
assets=$2
# shellcheck source=SCRIPTDIR/xvfb_window.sh
source "$(dirname "$0")/xvfb_window.sh"
require_tools Xvfb xdotool
start_xvfb
start_game game
find_window game
state="$work/game-state.json"

# The state once it matches a pattern (the game may be a few frames behind the pointer).
wait_for game '"asset":"PlayerO"'
before=$(cat "$state")
line=$(grep -m1 '"asset":"PlayerO"' <<<"$before") || fail "no O on the board: $before"
grep -q '"tile":\[5,6\]' <<<"$line" || fail "the O is not at (5, 6): $line"
# shellcheck disable=SC2046  # "X Y"
drag "$window" $(window_point "$line") -1 0

wait_for game '"currentMove": 1,'
after=$(cat "$state")
line=$(grep -m1 '"asset":"PlayerO"' <<<"$after")
grep -q '"tile":\[5,6\]' <<<"$line" && fail "the O did not slide: $line"
grep -q '"currentMove": 1,' <<<"$after" || fail "the move was not counted: $after"
echo "the O slid: $line"

# A resized window is a new screen size: the board is fitted again and drawn elsewhere. The
# board may be fitted a frame after the size is taken: the wait is for the O drawn elsewhere.
xdotool windowsize "$window" 450 640
o_moved() {
  local moved
  grep -q '"screen": \[450,640\]' "$1" || return 1
  moved=$(grep -m1 '"asset":"PlayerO"' "$1") && [ "$moved" != "$line" ]
}
wait_until game "the screen 450x640 with the O drawn elsewhere" o_moved
resized=$(cat "$state")
moved=$(grep -m1 '"asset":"PlayerO"' <<<"$resized")
[ "$moved" != "$line" ] || fail "the board did not follow the new size: $moved"
grep -q '"tile":\[3,6\]' <<<"$moved" || fail "the O lost its cell on resizing: $moved"
grep -q '"screen": \[450,640\]' <<<"$resized" || fail "the screen is not 450x640: $resized"

# F11 fills the screen, which is one more new size.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers F11
wait_for game '"screen": \[800,1000\]'
full=$(cat "$state")
grep -q '"screen": \[800,1000\]' <<<"$full" || fail "F11 did not fill the 800x1000 screen: $full"

# A request to close ends the game cleanly.
status=0
end_game game || status=$?
[ "$status" -eq 0 ] || fail "the game did not end cleanly (status $status)"
echo "1 passed, 0 failed"
