#!/usr/bin/env bash
# The CPU an idle window of the board uses under Xvfb, at the display's rate, with the
# renderer SDL picks. Usage: idle_window_cpu.sh SLIDELAB [SECONDS]
set -euo pipefail
slidelab=$1
seconds=${2:-10}
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 </dev/null &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
SDL_AUDIODRIVER=dummy "$slidelab" --scene 4 --level 101 --screen 540x960 --data-dir "$work" \
  >/dev/null 2>&1 </dev/null &
game=$!
sleep 2 # start-up and the board's first frames
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "idle window: %.1f %% of one core over %d s\n", 100 * t / hz / s, s }'
