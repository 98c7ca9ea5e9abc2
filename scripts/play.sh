#!/usr/bin/env bash
# Builds the game (release) and starts it; any arguments go to the game, e.g. --headless --autoplay.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target shoalcast
exec build/release/app/shoalcast "$@"
