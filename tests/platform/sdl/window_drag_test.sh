#!/usr/bin/env bash
# A real window under Xvfb: the mouse drags a character of level 1-1 to the left and the
# game, asked for its state with SIGUSR1, shows it slid and counted a move.
# Usage: window_drag_test.sh SLIDELAB FIXTURE_ASSETS
set -euo pipefail
slidelab=$1
assets=$2
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "Xvfb or xdotool is not installed (scripts/setup installs them): skipped"
  exit 77
fi

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  set +e
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" | head -40
  exit 1
}

# A free display number, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 </dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

# Xvfb has no graphics card: the software renderer draws, as it does on such a machine.
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$slidelab" --scene 4 --level 101 \
  --screen 360x640 --assets "$assets" --data-dir "$work/data" \
  --state-file "$work/state.json" >"$work/game.log" 2>&1 </dev/null &
game_pid=$!
window=$(timeout 60 xdotool search --sync --name '^Slide Lab$' | head -1) ||
  fail "no window titled 'Slide Lab'"

# The state, written by the game when asked, into $work/state.json.
state() {
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
  rm -f "$work/state.json"
  kill -USR1 "$game_pid"
  for _ in $(seq 100); do [ -s "$work/state.json" ] && return; sleep 0.05; done
  fail "the game wrote no state"
}
# The state once it matches a pattern (the game may be a few frames behind the pointer).
state_with() {
  for _ in $(seq 50); do
    state
    grep -q -- "$1" "$work/state.json" && break
    sleep 0.1
  done
  cp "$work/state.json" "$work/$2.json"
}
state_with '"asset":"PlayerO"' before
before=$(cat "$work/before.json")
line=$(grep -m1 '"asset":"PlayerO"' <<<"$before") || fail "no O on the board: $before"
grep -q '"tile":\[5,6\]' <<<"$line" || fail "the O is not at (5, 6): $line"
x=$(sed 's/.*"window":\[\([-0-9.]*\),.*/\1/' <<<"$line" | cut -d. -f1)
y=$(sed 's/.*"window":\[[-0-9.]*,\([-0-9.]*\)\].*/\1/' <<<"$line" | cut -d. -f1)

xdotool mousemove --window "$window" "$x" "$y"
sleep 0.1
xdotool mousedown 1
sleep 0.1
for dx in 10 25 45 70; do
  xdotool mousemove --window "$window" $((x - dx)) "$y"
  sleep 0.05
done
xdotool mouseup 1

state_with '"currentMove": 1,' after
after=$(cat "$work/after.json")
line=$(grep -m1 '"asset":"PlayerO"' <<<"$after")
grep -q '"tile":\[5,6\]' <<<"$line" && fail "the O did not slide: $line"
grep -q '"currentMove": 1,' <<<"$after" || fail "the move was not counted: $after"
echo "the O slid: $line"

# A resized window is a new screen size: the board is fitted again and drawn elsewhere.
xdotool windowsize "$window" 450 640
state_with '"screen": \[450,640\]' resized
resized=$(cat "$work/resized.json")
moved=$(grep -m1 '"asset":"PlayerO"' <<<"$resized")
[ "$moved" != "$line" ] || fail "the board did not follow the new size: $moved"
grep -q '"tile":\[3,6\]' <<<"$moved" || fail "the O lost its cell on resizing: $moved"
grep -q '"screen": \[450,640\]' <<<"$resized" || fail "the screen is not 450x640: $resized"

# F11 fills the screen, which is one more new size.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers F11
state_with '"screen": \[800,1000\]' full
full=$(cat "$work/full.json")
grep -q '"screen": \[800,1000\]' <<<"$full" || fail "F11 did not fill the 800x1000 screen: $full"

# A request to close (SDL turns SIGTERM into one, as it does the window's close button)
# ends the game cleanly.
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "the game did not end cleanly (status $status)"
game_pid=
echo "1 passed, 0 failed"
