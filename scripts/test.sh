#!/usr/bin/env bash
# Builds the game and runs every test, once plainly (release) and once with AddressSanitizer and
# UndefinedBehaviorSanitizer (asan). Installs what is missing first and starts a virtual display
# for the renderer's tests when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  display=":$((90 + RANDOM % 9))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$display"
  sleep 1
fi

jobs=$(nproc)
for preset in ${SHOALCAST_PRESETS:-release asan}; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs"
done
