#!/usr/bin/env bash
# Builds the fuzz targets (clang, with AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# each of them for SECONDS (default 60), all at once. Each starts from its seed corpus in
# fuzz/corpus/<target>/ and keeps what it learns in build/fuzz/corpus/<target>/; an input that
# breaks something is written to build/fuzz/findings/<target>/ and the script fails.
# Set SHOALCAST_FUZZ_TARGETS to run only some targets, and SHOALCAST_FUZZ_SEED to a number for a run
# that draws the same inputs every time (CI does; 0, the default, draws afresh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi

bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

targets=${SHOALCAST_FUZZ_TARGETS:-$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')}
# The store target writes a small file per input: memory is faster than a disk that syncs.
scratch=/dev/shm
[ -d "$scratch" ] && [ -w "$scratch" ] || scratch=${TMPDIR:-/tmp}

declare -A pids
for target in $targets; do
  corpus=build/fuzz/corpus/$target
  findings=build/fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  TMPDIR=$scratch build/fuzz/fuzz/$target "$corpus" "fuzz/corpus/$target" \
    -max_total_time="$seconds" -seed="${SHOALCAST_FUZZ_SEED:-0}" -max_len=16384 -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$findings/" >"build/fuzz/$target.log" 2>&1 &
  pids[$target]=$!
done

failed=0
for target in $targets; do
  if wait "${pids[$target]}"; then status=ok; else status=FAILED; failed=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "build/fuzz/$target.log" | grep -o '[0-9]*$' || echo 0)
  printf '%-22s %-6s %12s inputs in %ss\n' "$target" "$status" "$runs" "$seconds"
  if [ "$status" = FAILED ]; then tail -n 40 "build/fuzz/$target.log"; fi
done
exit "$failed"
