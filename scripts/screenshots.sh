#!/usr/bin/env bash
# Regenerates docs/screenshots: the showcase still life and the game's first level one second in,
# both rendered offscreen at 540x960 (under a virtual display when there is none).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target showcase shoalcast

source scripts/virtual-display.sh

mkdir -p docs/screenshots
build/release/tools/showcase/showcase docs/screenshots/showcase.png
save_dir=$(mktemp -d)
build/release/app/shoalcast --headless --frames 60 --save-dir "$save_dir" \
  --screenshot docs/screenshots/first-level.png --screenshot-frame 60
rm -rf "$save_dir"
