#!/usr/bin/env bash
# The soak and kill tools read their options before they start: --help prints the usage and
# exits 0, a bad value is a message and exit status 2, and neither starts a game.
# Usage: tool_options_test.sh SLIDELAB_SOAK SLIDELAB_KILL_TEST
set -uo pipefail
soak=$1
kill=$2
passed=0
failed=0
# tool | arguments | exit status | a line the output must hold
cases=(
  "$soak|--help|0|usage: slidelab_soak [--frames N] [--seed S]"
  "$kill|--help|0|usage: slidelab_kill_test [--kills N] [--seed S]"
  "$kill|-h|0|usage: slidelab_kill_test [--kills N] [--seed S]"
  "$soak|--frames abc|2|slidelab_soak: --frames needs a whole number from 1 to 1000000000, not 'abc'"
  "$soak|--frames 0|2|slidelab_soak: --frames needs a whole number from 1 to 1000000000, not '0'"
  "$soak|--frames 10 --seed|2|slidelab_soak: --seed needs a whole number from 0 to 4294967295, not ''"
  "$soak|--seed 4294967296|2|slidelab_soak: --seed needs a whole number from 0 to 4294967295, not '4294967296'"
  "$soak|--frame 10|2|slidelab_soak: unknown argument '--frame'"
  "$kill|--kills 12x|2|slidelab_kill_test: --kills needs a whole number from 0 to 1000000, not '12x'"
  "$kill|--kills -1|2|slidelab_kill_test: --kills needs a whole number from 0 to 1000000, not '-1'"
  "$kill|--kills 1 extra|2|slidelab_kill_test: unknown argument 'extra'"
)
for c in "${cases[@]}"; do
  IFS='|' read -r tool args want line <<<"$c"
  # shellcheck disable=SC2086 # the arguments are split on purpose
  out=$(timeout 20 "$tool" $args 2>&1)
  status=$?
  if [ "$status" -eq "$want" ] && grep -qxF -- "$line" <<<"$out" &&
    ! grep -q "^kills:\|^frames:" <<<"$out"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $(basename "$tool") $args: status $status (want $want)"
    sed 's/^/  | /' <<<"$out"
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
