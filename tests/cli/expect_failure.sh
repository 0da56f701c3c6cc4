#!/bin/sh
# Runs a command that must fail cleanly: exit status STATUS (no crash, no sanitizer report) and
# a message on standard error matching PATTERN (grep -E). Its standard output goes to OUT, such
# as /dev/full for a disk that is full.
# usage: expect_failure.sh STATUS OUT PATTERN COMMAND [ARG...]
set -u
expected=$1 out=$2 pattern=$3
shift 3
err=$(mktemp) || exit 1
trap 'rm -f "$err"' EXIT
"$@" >"$out" 2>"$err"
status=$?
cat "$err"
if [ "$status" -ne "$expected" ]; then
  echo "FAIL: exit status $status, expected $expected"
  exit 1
fi
if grep -Eq 'Sanitizer|runtime error' "$err"; then
  echo "FAIL: a sanitizer report"
  exit 1
fi
if ! grep -Eq -- "$pattern" "$err"; then
  echo "FAIL: no message matching: $pattern"
  exit 1
fi
