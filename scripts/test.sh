#!/usr/bin/env bash
# Builds the game and runs every test, once plainly (release) and once with AddressSanitizer and
# UndefinedBehaviorSanitizer (asan); then builds the school tests with ThreadSanitizer (tsan) and
# runs those that step schools on worker threads; then runs every fuzz target briefly (clang) and
# a short kill soak. After the release tests, a short form of scripts/determinism.sh shows that six
# autoplays in and out of one process play alike. Stops at once when the disk lacks room for the
# build folders (scripts/disk-space.sh). Installs what is missing first and starts a
# virtual display for the renderer's tests when there is none. SHOALCAST_JOBS sets how many compilers
# and tests run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/disk-space.sh
bash scripts/setup.sh

source scripts/jobs.sh
source scripts/virtual-display.sh

# The compiler cache (ccache's own folder, kept between runs unless CCACHE_DIR names another)
# sees paths relative to this clone, so a fresh clone elsewhere finds what an earlier one compiled.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}

for preset in ${SHOALCAST_PRESETS:-release asan tsan}; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs"
  if [ "$preset" = release ]; then
    echo "== release: the same game whatever the process, language, screenshots or save folder"
    bash scripts/determinism.sh --runs 6 --seconds 120
  fi
done

echo "== fuzz: every target for ${SHOALCAST_FUZZ_SECONDS:=20} s"
SHOALCAST_FUZZ_SEED=${SHOALCAST_FUZZ_SEED:-1} bash scripts/fuzz.sh "$SHOALCAST_FUZZ_SECONDS"
echo "== kill soak: ${SHOALCAST_SOAK_KILLS:=10} kills"
bash scripts/soak.sh "$SHOALCAST_SOAK_KILLS"
