#!/usr/bin/env bash
# Contact sheets of every sprite as the game rasterises them, and a mock board at 64 and
# 128 pixels a cell. Usage: tools/art/preview.sh [OUT_DIR]  (default: a new temporary folder)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sprites="$here/../../assets/sprites"
out=${1:-$(mktemp -d)}
mkdir -p "$out"
bin="$out/preview"
g++ -std=c++20 -O1 "$here/preview.cpp" $(pkg-config --cflags --libs SDL2_image) -o "$bin"
cd "$sprites"
"$bin" board "$out/board-64.png" 64 .
"$bin" board "$out/board-128.png" 128 .
"$bin" sheet "$out/board-sprites.png" 128 decocube-*.svg obstacle-*.svg player-*.svg end-*.svg \
  overlay-gradient.svg hint-*.svg
"$bin" sheet "$out/interface.png" 160 btn-*.svg icon-*.svg toggle-*.svg element-*.svg row-*.svg \
  consent-icon.svg logo.svg level-row.svg window-card.svg paper-card*.svg monster-card.svg \
  monster-frame.svg monster-lock.svg monster-remark.svg
"$bin" sheet "$out/monsters.png" 180 monster-[a-z0-9]*.svg
"$bin" sheet "$out/scenes.png" 320 bg-*.svg splash.svg mascot-*.svg house-ad*.svg icon-app.svg
echo "$out"
