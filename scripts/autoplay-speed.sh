#!/usr/bin/env bash
# How fast the built-in player plays headless, as a multiple of real time: one seeded run of
# S seconds of game time (default an hour) from a fresh save, timed on the wall clock.
#
#   scripts/autoplay-speed.sh [--seconds S] [--seed N]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=3600
seed=1
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) echo "usage: scripts/autoplay-speed.sh [--seconds S] [--seed N]" >&2; exit 2 ;;
  esac
done
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "error: --seconds must be a whole number of seconds, got \"$seconds\"" >&2
  exit 2
fi
source scripts/jobs.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target shoalcast >/dev/null
game=build/release/app/shoalcast

work=$(mktemp -d "${TMPDIR:-/tmp}/shoalcast-speed-XXXXXX")
trap 'rm -rf "$work"' EXIT

start=$(date +%s.%N)
"$game" --headless --autoplay --seconds "$seconds" --seed "$seed" --now 2026-06-01T10:00:00 \
  --save-dir "$work/save" --log "$work/run.log" >/dev/null
end=$(date +%s.%N)

won=$(grep -c '^Autoplay: level .* won' "$work/run.log" || true)
awk -v game="$seconds" -v start="$start" -v end="$end" -v won="$won" 'BEGIN {
  wall = end - start
  printf "autoplay: %d s of game time in %.1f s of wall time (%d levels won): %.0fx real time\n", game, wall, won, game / wall
}'
