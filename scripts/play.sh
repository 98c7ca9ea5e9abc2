#!/usr/bin/env bash
# Builds the game (release) and starts it; any arguments go to the game, e.g. --headless --autoplay.
# Without --services it plays the whole game: assets/services/full-game.json turns on the fish
# tank, its happiness, the skin shop and the saga map. SHOALCAST_JOBS sets how many compilers run
# at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target shoalcast
profile=(--services assets/services/full-game.json)
for argument in "$@"; do
  case "$argument" in
    --services | --services=*) profile=() ;;
  esac
done
exec build/release/app/shoalcast "${profile[@]}" "$@"
