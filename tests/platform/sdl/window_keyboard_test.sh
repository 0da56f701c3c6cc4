#!/usr/bin/env bash
# A real window under Xvfb: from the main menu to a solved 1-1 with the keyboard alone
# (xdotool). Tab and Enter press the menu's Play and the level book's first level, Tab
# selects a character and the arrows slide it; the result window then shows.
# Usage: window_keyboard_test.sh SLIDELAB FIXTURE_ASSETS
set -euo pipefail
slidelab=$1
assets=$2
# shellcheck source=SCRIPTDIR/xvfb_window.sh
source "$(dirname "$0")/xvfb_window.sh"
require_tools Xvfb xdotool
start_xvfb
start_game game --scene 1
find_window game

# Keys one at a time, each in a frame of its own.
keys() {  # KEY...
  local key
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.3
  done
}

# The menu's buttons once they hold still (the window fades in over them first).
wait_still game '"path":"Canvas/SafeArea/UiView/BtnPlay"'
sleep 0.5
keys Tab Return
wait_for game '"scene": 3,'
# The level book: its back and settings buttons, then the front card's rows.
wait_still game '"path":"Canvas/SafeArea/LevelBookView/FrontCard/PaperCard/ContainerRows/Row1/BtnStart"'
keys Tab Tab Tab Return
wait_for game '"scene": 4,'
wait_for game '"asset":"PlayerO"'
sleep 0.5

# 1-1: the lower O (the second in reading order) left, then the upper one down.
keys Tab Tab Left
wait_for game '"currentMove": 1,'
keys Tab Down
wait_for game '"currentMove": 2,'
wait_for game '"path":"PopupCanvas/PopupMain/PopupResult/Panel/BtnContinue"'
echo "1-1 solved with the keyboard"

status=0
end_game game || status=$?
[ "$status" -eq 0 ] || fail "the game did not end cleanly (status $status)"
grep -q '101' "$work/data/prefs.json" || fail "the win was not saved: $(cat "$work/data/prefs.json")"
echo "1 passed, 0 failed"
