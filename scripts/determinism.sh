#!/usr/bin/env bash
# Shows that neither rendering nor the language nor the memory's layout changes the game: seeded
# headless autoplays, half of them one after another in one process and half each in a process of
# its own, some taking screenshots, most in another language and each under a save folder of
# another name, must all write the same log and leave the same store.
#
#   scripts/determinism.sh [--runs N] [--seconds S] [--seed N]
#
# By default 20 runs of 600 s of game time each; scripts/test.sh runs a short form. SHOALCAST_JOBS
# sets how many processes run at once (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=20
seconds=600
seed=1
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) echo "usage: scripts/determinism.sh [--runs N] [--seconds S] [--seed N]" >&2; exit 2 ;;
  esac
done
if [ "$runs" -lt 2 ]; then
  echo "error: --runs needs at least 2 runs to compare" >&2
  exit 2
fi
source scripts/jobs.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target shoalcast same-process >/dev/null
game=build/release/app/shoalcast
same_process=build/release/tools/sameprocess/same-process

source scripts/virtual-display.sh

work=$(mktemp -d)
trap 'rm -rf "$work"; kill "${virtual_display_pid:-}" 2>/dev/null || true' EXIT

languages="en ja fr ru id de ar es"
frames_per_second=60
last_frame=$((seconds * frames_per_second))
shot_frames="$((last_frame / 4)),$((last_frame / 2)),$((last_frame * 3 / 4))"

save_of() {
  printf '%s/save-%s%s' "$work" "$1" "$(printf "%$(($1 * 3))s" "" | tr ' ' x)"
}

# The arguments of run i: its language, its save folder (whose name grows with i, which moves the
# heap), its log file, and every third run its screenshots.
arguments_of() {
  local i=$1
  local -a names=($languages)
  printf '%s\n' --headless --autoplay --seconds "$seconds" --seed "$seed" --now 2026-06-01T10:00:00 \
    --language "${names[i % ${#names[@]}]}" --save-dir "$(save_of "$i")" --log "$work/run-$i.log"
  if [ $((i % 3)) -eq 1 ]; then
    printf '%s\n' --screenshot "$work/shot-$i.png" --screenshot-frame "$shot_frames"
  fi
}

# Even runs share one process, one after another; odd runs each have one of their own.
chain=()
alone=()
for ((i = 0; i < runs; i++)); do
  mapfile -t args < <(arguments_of "$i")
  if [ $((i % 2)) -eq 0 ]; then
    [ ${#chain[@]} -gt 0 ] && chain+=(--next)
    chain+=("${args[@]}")
  else
    alone+=("$i")
  fi
done

"$same_process" "${chain[@]}" >/dev/null &
chain_pid=$!
run_alone() {
  local i=$1
  mapfile -t args < <(arguments_of "$i")
  "$game" "${args[@]}" >/dev/null
}
export -f save_of arguments_of run_alone
export game work seconds seed shot_frames languages
printf '%s\n' "${alone[@]}" | xargs -P "$((jobs > 1 ? jobs - 1 : 1))" -I{} bash -c 'run_alone {}'
wait "$chain_pid"

# What is compared: the log without the renderer's and the screenshots' own lines, and the store.
for ((i = 0; i < runs; i++)); do
  grep -v -e '^Renderer: ' -e '^Screenshot saved: ' "$work/run-$i.log" >"$work/log-$i.txt"
  "$game" prefs --save-dir "$(save_of "$i")" >"$work/store-$i.json"
done
if ! grep -q '^Autoplay: level 1 won' "$work/log-0.txt"; then
  echo "error: the first run did not win level 1; its log:" >&2
  cat "$work/log-0.txt" >&2
  exit 1
fi

differing=0
for ((i = 1; i < runs; i++)); do
  if ! cmp -s "$work/log-0.txt" "$work/log-$i.txt" || ! cmp -s "$work/store-0.json" "$work/store-$i.json"; then
    differing=$((differing + 1))
    mapfile -t args < <(arguments_of "$i")
    echo "run $i ($([ $((i % 2)) -eq 0 ] && echo "in the shared process" || echo "alone"): ${args[*]}) differs from run 0:"
    diff "$work/log-0.txt" "$work/log-$i.txt" | head -n 6 || true
    cmp -s "$work/store-0.json" "$work/store-$i.json" || echo "  and its store differs"
  fi
done

shots=$(find "$work" -name 'shot-*.png' | wc -l)
used=$(for ((i = 0; i < runs; i++)); do arguments_of "$i" | grep -A1 -x -- --language | tail -n 1; done | sort -u | wc -l)
echo "determinism: $runs runs of $seconds s (seed $seed; $(((runs + 1) / 2)) in one process, $((runs / 2)) alone," \
  "$shots screenshots, $used languages): $differing differ from the first"
[ "$differing" -eq 0 ]
