#!/usr/bin/env bash
# A real window under Xvfb: the pause window's feedback button opens the feedback window,
# the keyboard (xdotool) types a message into it, with a mistake mended by Backspace, and
# Enter sends it; the message is then in the database with its label.
# Usage: window_typing_test.sh SLIDELAB FIXTURE_ASSETS
set -euo pipefail
slidelab=$1
assets=$2
for tool in Xvfb xdotool sqlite3; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (scripts/setup installs it): skipped"
    exit 77
  fi
done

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

Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 </dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$slidelab" --scene 4 --level 101 \
  --screen 360x640 --assets "$assets" --data-dir "$work/data" \
  --state-file "$work/state.json" >"$work/game.log" 2>&1 </dev/null &
game_pid=$!
# Searched again until found: a search that walks the windows while one goes (the game's
# start on a loaded machine) ends in an X error.
window=
for _ in $(seq 600); do
  window=$(xdotool search --name '^Slide Lab$' 2>/dev/null | head -1) && [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled 'Slide Lab'"

state() {
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
  rm -f "$work/state.json"
  kill -USR1 "$game_pid"
  for _ in $(seq 100); do [ -s "$work/state.json" ] && return; sleep 0.05; done
  fail "the game wrote no state"
}
# Waits until the state shows (or, with "!", no longer shows) a pattern.
wait_for() {
  local want=yes pattern=$1
  if [ "$pattern" = "!" ]; then want=no; pattern=$2; fi
  for _ in $(seq 100); do
    state
    if grep -q -- "$pattern" "$work/state.json"; then [ $want = yes ] && return; else [ $want = no ] && return; fi
    sleep 0.1
  done
  fail "waited in vain for $want $pattern: $(cat "$work/state.json")"
}
# A press on the button at PATH, where the state says it is once it stays put (a window
# that is still sliding in moves its buttons).
press() {
  local line last= x y
  for _ in $(seq 100); do
    wait_for "\"path\":\"$1\""
    line=$(grep -m1 -- "\"path\":\"$1\"" "$work/state.json")
    [ "$line" = "$last" ] && break
    last=$line
    sleep 0.1
  done
  x=$(sed 's/.*"window":\[\([-0-9.]*\),.*/\1/' <<<"$line" | cut -d. -f1)
  y=$(sed 's/.*"window":\[[-0-9.]*,\([-0-9.]*\)\].*/\1/' <<<"$line" | cut -d. -f1)
  xdotool mousemove --window "$window" "$x" "$y"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

press Canvas/SafeArea/GameUiView/BtnPause
press PopupCanvas/PopupMain/PopupPause/Panel/BtnFeedback
wait_for '"path":"FeedbackWidget/BtnClose"'
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool type --delay 30 'Lovely levels, more pleasd'
xdotool key BackSpace
xdotool type --delay 30 'e! Thanks'
xdotool key Return
wait_for '"path":"FeedbackWidget/BtnDone"'

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game did not end cleanly (status $status)"
stored=$(sqlite3 -readonly "$work/data/slidelab.db" "SELECT message || ' ' || labels FROM feedback")
[ "$stored" = 'Lovely levels, more please! Thanks ["android"]' ] ||
  fail "the stored feedback is not the typed message with its label: '$stored'"
echo "stored: $stored"
echo "1 passed, 0 failed"
