#!/usr/bin/env bash
# Builds the game (release) and starts it; any arguments go to the game, e.g. --headless --autoplay.
# SHOALCAST_JOBS sets how many compilers run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target shoalcast
exec build/release/app/shoalcast "$@"
