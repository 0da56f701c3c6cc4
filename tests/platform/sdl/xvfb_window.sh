# shellcheck shell=bash
# Real windows of the game under Xvfb, for the tests that drive them with xdotool; sourced.
# The test sets `slidelab` and `assets` (its arguments) before it starts a game.
# shellcheck disable=SC2154  # slidelab and assets
#
# Every wait is for the state that is then checked, with a deadline in seconds rather than a
# count of tries, so that a loaded machine is only slower, never a failure.

work=
xvfb_pid=
declare -A game_pids=()  # name -> pid of each game still running
game_names=()            # in the order started, for the logs shown on a failure

# Skips the test (status 77) unless every TOOL is installed.
require_tools() {  # TOOL...
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is not installed (scripts/setup installs it): skipped"
      exit 77
    fi
  done
}

cleanup() {
  set +e
  local i pid
  for ((i = ${#game_names[@]} - 1; i >= 0; i--)); do
    pid=${game_pids[${game_names[i]}]:-}
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
  done
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  [ -n "$work" ] && rm -rf "$work"
}

fail() {
  local name
  echo "FAIL: $*"
  for name in "${game_names[@]}"; do
    [ -f "$work/$name.log" ] && sed "s/^/  $name: /" "$work/$name.log" | head -40
  done
  exit 1
}

# A work folder ($work, removed at the end) and an X server of its own on a free display,
# chosen by the server itself. Without -noreset the server starts afresh whenever its last
# client goes (a window search before the game connects), closing its sockets for a moment:
# a game that connects then finds no display, and another test's server may take the number.
start_xvfb() {
  work=$(mktemp -d)
  trap cleanup EXIT
  Xvfb -displayfd 3 -noreset -screen 0 800x1000x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 </dev/null &
  xvfb_pid=$!
  # The number is complete at its newline: "1" may yet become "12", another test's display.
  local deadline=$((SECONDS + 60))
  until [ -s "$work/display" ] && [ "$(wc -l <"$work/display")" -ge 1 ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb gave no display: $(cat "$work/xvfb.log")"
    sleep 0.1
  done
  DISPLAY=":$(head -1 "$work/display")"
  export DISPLAY
}

# Starts the game NAME on level 1-1 (or where ARGS say, such as --scene 1) in a 360x640
# window, with its log in $work/NAME.log and the state it writes when asked in
# $work/NAME-state.json; the data folder is $work/data.
start_game() {  # NAME [ARGS...]
  local name=$1 start=(--scene 4 --level 101)
  shift
  [ "$#" -eq 0 ] || start=("$@")
  # Xvfb has no graphics card: the software renderer draws, as it does on such a machine.
  # SDL shows its frames through Mesa's llvmpipe, whose thirty-odd threads are not the
  # game's and run until the process ends, where the sanitizers' leak check must stop every
  # one of them: llvmpipe rasterises on the calling thread instead.
  LP_NUM_THREADS=0 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    "$slidelab" "${start[@]}" --screen 360x640 --assets "$assets" --data-dir "$work/data" \
    --state-file "$work/$name-state.json" >"$work/$name.log" 2>&1 </dev/null &
  game_pids[$name]=$!
  game_names+=("$name")
}

alive() {  # NAME
  kill -0 "${game_pids[$1]}" 2>/dev/null && return
  # Its pid may soon be another process's: the clean-up does not signal it.
  game_pids[$1]=
  fail "the game $1 ended"
}

# The id of the window of the game NAME (its pid and its title: without --all xdotool takes
# either, and another game's window would do), or nothing. A search that walks the windows
# while one goes (a start on a loaded machine) ends in an X error: the caller searches again.
search_window() {  # NAME
  xdotool search --all --pid "${game_pids[$1]}" --name '^Slide Lab$' 2>/dev/null | head -1 ||
    true
}

# Sets `window` to the id of the window of the game NAME once its frames run: SDL may make
# the window again for its renderer, so the first one found may go. The state is asked for
# only once a window shows, as the game takes the request from then, not from its start.
find_window() {  # NAME
  local deadline=$((SECONDS + 60))
  until [ -n "$(search_window "$1")" ]; do
    alive "$1"
    [ "$SECONDS" -lt "$deadline" ] || fail "no window titled 'Slide Lab' for the game $1"
    sleep 0.1
  done
  game_state "$1"
  for (( ; ; )); do
    window=$(search_window "$1")
    [ -n "$window" ] && return
    [ "$SECONDS" -lt "$deadline" ] || fail "no window titled 'Slide Lab' for the game $1"
    sleep 0.1
  done
}

# The state of the game NAME, written by it when asked, into $work/NAME-state.json.
game_state() {  # NAME
  local file="$work/$1-state.json" deadline=$((SECONDS + 30))
  alive "$1"
  rm -f "$file"
  kill -USR1 "${game_pids[$1]}"
  until [ -s "$file" ]; do
    alive "$1"
    [ "$SECONDS" -lt "$deadline" ] || fail "the game $1 wrote no state"
    sleep 0.05
  done
}

# Asks for the state of the game NAME until TEST (a command given the state file) succeeds;
# the state file is then the one that passed.
wait_until() {  # NAME WHAT TEST...
  local name=$1 what=$2 deadline=$((SECONDS + 60))
  shift 2
  for (( ; ; )); do
    game_state "$name"
    "$@" "$work/$name-state.json" && return
    [ "$SECONDS" -lt "$deadline" ] ||
      fail "the game $name waited in vain for $what: $(head -c 600 "$work/$name-state.json")"
    sleep 0.1
  done
}

has() { grep -q -- "$1" "$2"; }
lacks() { ! grep -q -- "$1" "$2"; }

# Waits until the state of the game NAME shows (or, with "!", no longer shows) PATTERN.
wait_for() {  # NAME [!] PATTERN
  if [ "$2" = "!" ]; then
    wait_until "$1" "no $3" lacks "$3"
  else
    wait_until "$1" "$2" has "$2"
  fi
}

# The frame of a state file.
frame_of() {  # FILE
  sed -n 's/^  "frame": \([0-9]*\),$/\1/p' "$1"
}
frame_after() { [ "$(frame_of "$2")" -gt "$1" ]; }

# Waits for a frame after that of the last state of the game NAME: what a new window starts
# in its first frame (a text field taking typed keys) has then begun.
wait_next_frame() {  # NAME
  local frame
  frame=$(frame_of "$work/$1-state.json")
  wait_until "$1" "a frame after $frame" frame_after "$frame"
}

# Sets `line` to the first line of the state of the game NAME that matches PATTERN, once it
# stays the same in the next state (a window that is still sliding in moves its buttons).
wait_still() {  # NAME PATTERN
  local last='' deadline=$((SECONDS + 60))
  for (( ; ; )); do
    wait_for "$1" "$2"
    line=$(grep -m1 -- "$2" "$work/$1-state.json")
    [ "$line" = "$last" ] && return
    [ "$SECONDS" -lt "$deadline" ] || fail "the game $1 never held still at $2: $line"
    last=$line
    sleep 0.1
  done
}

# The "window":[x,y] point of a line of the state, in whole window points: "X Y".
# shellcheck disable=SC2001  # a pattern with groups
window_point() {  # LINE
  local x y
  x=$(sed 's/.*"window":\[\([-0-9.]*\),.*/\1/' <<<"$1" | cut -d. -f1)
  y=$(sed 's/.*"window":\[[-0-9.]*,\([-0-9.]*\)\].*/\1/' <<<"$1" | cut -d. -f1)
  echo "$x $y"
}

# A click of the left button at X, Y in WINDOW.
press() {  # WINDOW X Y
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

# A press on the button at PATH of the game NAME, where its state says it is once it stays put.
press_button() {  # NAME WINDOW PATH
  local line
  wait_still "$1" "\"path\":\"$3\""
  # shellcheck disable=SC2046  # "X Y"
  press "$2" $(window_point "$line")
}

# A drag with the left button from X, Y in WINDOW, 70 points towards DX, DY.
drag() {  # WINDOW X Y DX DY
  local step
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.1
  for step in 10 25 45 70; do
    xdotool mousemove --window "$1" $(($2 + $4 * step)) $(($3 + $5 * step))
    sleep 0.05
  done
  xdotool mouseup 1
}

# Waits until the log of the game NAME has the whole line LINE.
wait_for_log() {  # NAME LINE
  local deadline=$((SECONDS + 60))
  until grep -qxF -- "$2" "$work/$1.log"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Asks the game NAME to close (SDL turns SIGTERM into a request to close, as it does the
# window's close button) and returns the status it ended with.
end_game() {  # NAME
  local pid=${game_pids[$1]} status=0
  game_pids[$1]=
  kill -TERM "$pid"
  wait "$pid" || status=$?
  return "$status"
}
