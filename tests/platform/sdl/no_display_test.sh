#!/usr/bin/env bash
# Without a display the game does not open an invisible window: it says why, names the
# terminal and headless modes, and exits with status 1.
# Usage: no_display_test.sh SLIDELAB
set -uo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$out" timeout 30 "$1" \
  --data-dir "$out/data" >"$out/stdout" 2>"$out/stderr" </dev/null
status=$?
fail() {
  echo "FAIL: $*"
  sed 's/^/  stderr: /' "$out/stderr"
  exit 1
}
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -q -- "--terminal" "$out/stderr" || fail "no mention of --terminal"
grep -q -- "--headless" "$out/stderr" || fail "no mention of --headless"
grep -q "cannot open the game window" "$out/stderr" || fail "no reason given"
echo "1 passed, 0 failed"
