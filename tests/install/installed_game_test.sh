#!/usr/bin/env bash
# Installs the game into a temporary prefix, moves the prefix and checks it as a player's
# desktop and Debian's tools see it.
#   play:    the moved program, started from another folder, solves level 1-1 with the
#            installed resources alone (a file missing there is not taken from elsewhere),
#            and draws its texts with the installed fonts
#   desktop: the desktop entry, the AppStream metadata, the icons and the manual page
# Usage: installed_game_test.sh play|desktop CMAKE BUILD_DIR
set -uo pipefail
mode=$1 cmake=$2 build=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
"$cmake" --install "$build" --prefix "$work/first" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
mv "$work/first" "$work/moved"
prefix=$work/moved
mkdir "$work/elsewhere"
cd "$work/elsewhere" || exit 1

# Prints "boardStatus currentMove" of a dump, then its error lines.
summary() {
  python3 -c '
import json, sys
d = json.load(open(sys.argv[1]))
print(d["boardStatus"], d["score"]["currentMove"])
for line in d["log"]:
    if line["level"] != "info":
        print(line["level"] + ": " + line["text"])
' "$1"
}

case $mode in
play)
  printf 'frames 2\nswipe 5 6 left\nswipe 3 11 down\nframes 30\n' >solve.txt
  play() {
    "$1" --headless --scene 4 --level 101 --script solve.txt --dump dump.json \
      2>stderr.txt || { cat stderr.txt; fail "$1: exit status $?"; }
    summary dump.json
  }
  # Started by its path, and through a link in another folder (as ~/bin/slidelab might be),
  # which must not make it look for share/slidelab beside the link.
  mkdir links && ln -s "$prefix/bin/slidelab" links/slidelab
  for program in "$prefix/bin/slidelab" links/slidelab; do
    got=$(play "$program")
    [ "$got" = "COMPLETED 2" ] || fail "$program did not solve 1-1 in 2 moves: $got"
  done

  # Nothing else serves a file the installed folder lacks, not even a source tree on this
  # machine.
  rm "$prefix/share/slidelab/Setup/101.txt"
  got=$(play "$prefix/bin/slidelab")
  case $got in
  "STARTED 0"*"resource not found: Setup/101"*) ;;
  *) fail "with Setup/101.txt removed from the prefix: $got" ;;
  esac

  if "$prefix/bin/slidelab" --help | grep -q -- --screenshot; then
    "$prefix/bin/slidelab" --screenshot menu.png --scene 1 --screen 270x480 \
      >/dev/null 2>stderr.txt || { cat stderr.txt; fail "the screenshot failed"; }
    [ ! -s stderr.txt ] || { cat stderr.txt; fail "the screenshot reported problems"; }
    [ -s menu.png ] || fail "no screenshot"
  fi
  ;;
desktop)
  share=$prefix/share
  for tool in desktop-file-validate appstreamcli man; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  desktop-file-validate "$share/applications/app.slidelab.SlideLab.desktop" ||
    fail "desktop-file-validate"
  appstreamcli validate --no-net "$share/metainfo/app.slidelab.SlideLab.metainfo.xml" ||
    fail "appstreamcli validate"
  grep -q '<release version="[0-9]' "$share/metainfo/app.slidelab.SlideLab.metainfo.xml" ||
    fail "the metadata names no release"
  for size in 16 22 24 32 48 64 128 256 512; do
    icon=$share/icons/hicolor/${size}x${size}/apps/app.slidelab.SlideLab.png
    got=$(python3 -c '
import struct, sys
head = open(sys.argv[1], "rb").read(24)
print("%dx%d" % struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else "no PNG")
' "$icon" 2>&1)
    [ "$got" = "${size}x${size}" ] || fail "$icon: $got"
  done
  [ -s "$share/icons/hicolor/scalable/apps/app.slidelab.SlideLab.svg" ] || fail "no scalable icon"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man6/slidelab.6.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page: $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$share/man/man6/slidelab.6.gz" 2>/dev/null |
    grep -q -- "--headless" || fail "the manual page does not list --headless"
  for file in changelog.gz copyright; do
    [ -s "$share/doc/slidelab/$file" ] || fail "no $file in share/doc/slidelab"
  done
  ;;
*) fail "unknown mode $mode" ;;
esac
echo "1 passed, 0 failed"
