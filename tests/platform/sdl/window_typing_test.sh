#!/usr/bin/env bash
# A real window under Xvfb: the pause window's feedback button opens the feedback window,
# the keyboard (xdotool) types a message into it, with a mistake mended by Backspace, and
# Enter sends it; the message is then in the database with its label.
# Usage: window_typing_test.sh SLIDELAB FIXTURE_ASSETS
set -euo pipefail
slidelab=$1
assets=$2
# shellcheck source=SCRIPTDIR/xvfb_window.sh
source "$(dirname "$0")/xvfb_window.sh"
require_tools Xvfb xdotool sqlite3
start_xvfb
start_game game
find_window game

press_button game "$window" Canvas/SafeArea/GameUiView/BtnPause
press_button game "$window" PopupCanvas/PopupMain/PopupPause/Panel/BtnFeedback
wait_for game '"path":"FeedbackWidget/BtnClose"'
# Its field takes typed keys from its first frame, which may be the next one.
wait_next_frame game
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool type --delay 30 'Lovely levels, more pleasd'
xdotool key BackSpace
xdotool type --delay 30 'e! Thanks'
xdotool key Return
wait_for game '"path":"FeedbackWidget/BtnDone"'

status=0
end_game game || status=$?
[ "$status" -eq 0 ] || fail "the game did not end cleanly (status $status)"
stored=$(sqlite3 -readonly "$work/data/slidelab.db" "SELECT message || ' ' || labels FROM feedback")
[ "$stored" = 'Lovely levels, more please! Thanks ["android"]' ] ||
  fail "the stored feedback is not the typed message with its label: '$stored'"
echo "stored: $stored"
echo "1 passed, 0 failed"
