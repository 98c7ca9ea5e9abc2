#!/usr/bin/env bash
# The kill soak: N times, lets the built-in player play headless on one save folder and kills the
# game with SIGKILL at a random moment, then checks the store as the next start finds it: it reads,
# nothing was moved aside, the level never went back and the money is never negative.
#   scripts/soak.sh N [BUILD_DIR]     (default build/release, built first when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh

kills=${1:-}
build=${2:-build/release}
if ! [[ "$kills" =~ ^[0-9]+$ ]] || [ "$kills" -lt 1 ]; then
  echo "usage: scripts/soak.sh N [BUILD_DIR]" >&2
  exit 2
fi
game=$build/app/shoalcast
if [ ! -x "$game" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target shoalcast -j "$jobs"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/shoalcast-soak-XXXXXX")
save=$work/save
trap 'rm -rf "$work"' EXIT

fail() {
  echo "soak: after kill $1: $2" >&2
  local kept=${TMPDIR:-/tmp}/shoalcast-soak-failed-$$
  cp -r "$save" "$kept"
  echo "soak: the save folder is kept in $kept" >&2
  exit 1
}

# An integer of the store's JSON, or the default when the key is absent.
stored() {
  local found
  found=$(grep -o "\"$2\":-\?[0-9]*" <<<"$1" | head -n 1 | cut -d: -f2)
  echo "${found:-$3}"
}

level=1
firstLevel=1
for ((kill = 1; kill <= kills; ++kill)); do
  # Between a quarter second and three seconds of play: some kills land during start-up, some
  # in the middle of saving.
  pause=$(printf '%d.%02d' $((RANDOM % 3)) $((25 + RANDOM % 75)))
  "$game" --headless --autoplay --seed "$kill" --seconds 100000 --save-dir "$save" >/dev/null 2>&1 &
  pid=$!
  sleep "$pause"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  if ! prefs=$("$game" prefs --save-dir "$save" 2>"$work/errors"); then
    fail "$kill" "the store does not read: $(cat "$work/errors")"
  fi
  if compgen -G "$save/*.broken-*" >/dev/null; then fail "$kill" "a file was moved aside"; fi
  now=$(stored "$prefs" Level_UI_No "$level")
  money=$(stored "$prefs" Money_Amount 0)
  if [ "$now" -lt "$level" ]; then fail "$kill" "the level went back from $level to $now"; fi
  if [ "$money" -lt 0 ]; then fail "$kill" "the money is negative: $money"; fi
  [ "$kill" -eq 1 ] && firstLevel=$now
  level=$now
done
echo "soak: $kills kills, the store read every time and nothing was moved aside; level $firstLevel -> $level, money $money"
