#!/usr/bin/env bash
# The balancing report: the built-in player plays the first LEVELS levels (default 100) once per
# seed (SEEDS seeds, default 4, as parallel processes), and its account of each level becomes
#   OUT/runs.csv     one row per seed and level, as the player accounted it
#   OUT/levels.csv   one row per level: the mean over the seeds (and the most attempts)
#   OUT/summary.txt  the curve in numbers and the levels out of line
#   OUT/attempts-throws.png, OUT/money.png, OUT/time.png   charts of levels.csv
#
#   scripts/balance.sh [--services FILE] [--out DIR] [LEVELS] [SEEDS]
#   scripts/balance.sh --replot [--services FILE] [--out DIR]
#
# --replot draws the report again from OUT/runs.csv without playing (after a change to the charts
# or the summary).
# --services FILE plays a services profile (a funnel, a variant, advertisements) instead of the
# defaults; OUT defaults to build/balance/<profile's name, or "standard">. A game that plays no
# level through for SHOALCAST_BALANCE_STALL seconds of real time (default 300) is stuck: it is
# stopped and reported, and the levels it played through are kept.
# SHOALCAST_JOBS sets how many games run at once (default: all cores); SHOALCAST_GAME names a
# built program to play instead of building the release one.
set -euo pipefail
cd "$(dirname "$0")/.."

# Read whole before it runs: a run takes a quarter of an hour, and the file may change meanwhile.
{

usage() {
  echo "usage: scripts/balance.sh [--services FILE] [--out DIR] [LEVELS] [SEEDS]" >&2
  echo "       scripts/balance.sh --replot [--services FILE] [--out DIR]" >&2
  exit 2
}

services=""
out=""
replot=""
positional=()
while [ $# -gt 0 ]; do
  case "$1" in
    --services) [ $# -ge 2 ] || usage; services=$2; shift 2 ;;
    --out) [ $# -ge 2 ] || usage; out=$2; shift 2 ;;
    --replot) replot=1; shift ;;
    -h|--help) usage ;;
    -*) usage ;;
    *) positional+=("$1"); shift ;;
  esac
done
[ ${#positional[@]} -le 2 ] || usage
[ -z "$replot" ] || [ ${#positional[@]} -eq 0 ] || usage
levels=${positional[0]:-100}
seeds=${positional[1]:-4}
stall=${SHOALCAST_BALANCE_STALL:-300}
for number in "$levels" "$seeds" "$stall"; do
  [[ "$number" =~ ^[1-9][0-9]{0,3}$ ]] || { echo "error: LEVELS, SEEDS and SHOALCAST_BALANCE_STALL are whole numbers from 1 to 9999, got \"$number\"" >&2; exit 2; }
done
if [ -n "$services" ] && [ ! -r "$services" ]; then
  echo "error: cannot read the services profile \"$services\"" >&2
  exit 2
fi
profile=standard
[ -z "$services" ] || profile=$(basename "$services" .json)
out=${out:-build/balance/$profile}

command -v gnuplot >/dev/null || bash scripts/setup.sh
if [ -n "$replot" ]; then
  [ -s "$out/runs.csv" ] || { echo "error: no $out/runs.csv to draw the report from" >&2; exit 2; }
  levels=$(awk -F, 'NR > 1 && $2 > most { most = $2 } END { print most + 0 }' "$out/runs.csv")
  seeds=$(awk -F, 'NR > 1 && $1 > most { most = $1 } END { print most + 0 }' "$out/runs.csv")
  echo "Balance: $profile, the report again from $out/runs.csv"
else
  source scripts/jobs.sh
  game=${SHOALCAST_GAME:-}
  if [ -z "$game" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs" --target shoalcast >/dev/null
    game=$PWD/build/release/app/shoalcast
  fi

  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$out"

  echo "Balance: $profile, levels 1 to $levels, seeds 1 to $seeds, $jobs at once"
  # One seed's game. A game that plays no level through for $stall seconds of real time is stuck
  # (the player cannot get on in it): it is stopped, and the levels it played through are kept.
  play() {
    local seed=$1
    local log="$work/log-$seed.txt"
    local -a args=(--headless --autoplay --levels "$levels" --seconds $((levels * 600)) --seed "$seed"
                   --now 2026-06-01T10:00:00 --language en --save-dir "$work/save-$seed")
    [ -z "$services" ] || args+=(--services "$services")
    "$game" "${args[@]}" >"$log" 2>&1 &
    local pid=$! accounted=0 since=$SECONDS now
    while kill -0 "$pid" 2>/dev/null; do
      sleep 2
      now=$(grep -c '^Autoplay: level [0-9]* account: ' "$log" || true)
      if [ "$now" -ne "$accounted" ]; then
        accounted=$now
        since=$SECONDS
      elif [ $((SECONDS - since)) -ge "$stall" ]; then
        echo "warning: seed $seed is stuck after $accounted levels (none played through in $stall s); stopped" >&2
        kill "$pid" 2>/dev/null || true
        break
      fi
    done
    wait "$pid"
  }
  running=0
  failed=0
  for seed in $(seq 1 "$seeds"); do
    play "$seed" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n || failed=1
      running=$((running - 1))
    fi
  done
  for pid in $(jobs -p); do wait "$pid" || failed=1; done
  [ "$failed" -eq 0 ] || echo "warning: a game exited with an error; its levels so far are kept" >&2

  # "Autoplay: level 3 account: attempts 2, throws 7, energy used 12.5, ..." -> a CSV row.
  echo "seed,level,attempts,throws,energy_used,money_earned,upgrades_bought,seconds,money_held,next_upgrade" >"$out/runs.csv"
  for seed in $(seq 1 "$seeds"); do
    played=$(grep -c '^Autoplay: level [0-9]* account: ' "$work/log-$seed.txt" || true)
    [ "$played" -ge "$levels" ] || echo "warning: seed $seed played $played of $levels levels through" >&2
    sed -n "s/^Autoplay: level \([0-9]*\) account: attempts \([0-9]*\), throws \([0-9]*\), energy used \([0-9.]*\), money earned \([0-9]*\), upgrades bought \([0-9]*\), seconds \([0-9.]*\), money held \([0-9]*\), next upgrade \([0-9]*\)$/$seed,\1,\2,\3,\4,\5,\6,\7,\8,\9/p" \
      "$work/log-$seed.txt" >>"$out/runs.csv"
  done
fi

awk -F, 'NR > 1 {
    l = $2; n[l]++; if (l > last) last = l
    for (i = 3; i <= 10; i++) sum[l, i] += $i
    if ($3 > most[l]) most[l] = $3
  }
  END {
    print "level,runs,attempts,most_attempts,throws,energy_used,money_earned,upgrades_bought,seconds,money_held,next_upgrade"
    for (l = 1; l <= last; l++) {
      if (!n[l]) continue
      printf "%d,%d,%.2f,%d,%.2f,%.1f,%.0f,%.2f,%.1f,%.0f,%.0f\n", l, n[l], sum[l, 3] / n[l], most[l],
        sum[l, 4] / n[l], sum[l, 5] / n[l], sum[l, 6] / n[l], sum[l, 7] / n[l], sum[l, 8] / n[l], sum[l, 9] / n[l], sum[l, 10] / n[l]
    }
  }' "$out/runs.csv" >"$out/levels.csv"

# The curve in numbers, by tens of levels; the levels that stand out, with twice the median attempts
# or time of all levels; and the levels after which nothing can be bought.
awk -F, -v profile="$profile" -v seeds="$seeds" '
  function median(values, count,    i, j, t, sorted) {
    for (i = 1; i <= count; i++) sorted[i] = values[i]
    for (i = 2; i <= count; i++) for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) { t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t }
    return count % 2 ? sorted[(count + 1) / 2] : (sorted[count / 2] + sorted[count / 2 + 1]) / 2
  }
  NR > 1 {
    k++; level[k] = $1; attempts[k] = $3; most[k] = $4; throws[k] = $5; upgrades[k] = $8; seconds[k] = $9
    held[k] = $10; price[k] = $11
  }
  END {
    if (!k) { print "no level was played through"; exit }
    totalA = totalU = totalS = 0
    for (i = 1; i <= k; i++) { totalA += attempts[i]; totalU += upgrades[i]; totalS += seconds[i] }
    printf "%s: %d levels, %d seeds\n", profile, k, seeds
    printf "attempts per level %.2f, throws per level %.2f, levels per upgrade %.2f, minutes per level %.2f, hours in all %.2f\n",
      totalA / k, 0, (totalU ? k / totalU : 0), totalS / k / 60, totalS / 3600
    print "levels      attempts  throws  upgrades  levels/upgrade  seconds/level"
    for (from = 1; from <= k; from += 10) {
      to = from + 9; if (to > k) to = k
      a = t = u = s = 0
      for (i = from; i <= to; i++) { a += attempts[i]; t += throws[i]; u += upgrades[i]; s += seconds[i] }
      c = to - from + 1
      printf "%3d-%-3d     %8.2f  %6.2f  %8.2f  %14s  %13.1f\n", level[from], level[to], a / c, t / c, u, (u ? sprintf("%.2f", c / u) : "-"), s / c
    }
    medianA = median(attempts, k); medianS = median(seconds, k)
    printf "median attempts %.2f, median seconds %.1f\n", medianA, medianS
    out = 0
    for (i = 1; i <= k; i++) {
      why = ""
      if (attempts[i] >= 2 * medianA && attempts[i] >= 2) why = why sprintf(" attempts %.2f (most %d)", attempts[i], most[i])
      if (seconds[i] >= 2 * medianS) why = why sprintf(" seconds %.1f", seconds[i])
      if (price[i] > 0 && held[i] < price[i]) { shortCount++; short = short sprintf(" %d (%d of %d)", level[i], held[i], price[i]) }
      if (why != "") { if (!out++) print "out of line:"; printf "  level %d:%s\n", level[i], why }
    }
    if (!out) print "out of line: none"
    printf "levels after which the money held buys no upgrade: %d of %d%s\n", shortCount, k, (shortCount ? ":" short : "")
  }' "$out/levels.csv" >"$out/summary.txt"
# Throws per level in the headline, from the table above it.
sed -i "2s/throws per level 0.00/throws per level $(awk -F, 'NR > 1 { t += $5; k++ } END { printf "%.2f", k ? t / k : 0 }' "$out/levels.csv")/" "$out/summary.txt"

gnuplot <<GNUPLOT
set datafile separator ","
set terminal pngcairo size 1200,600 font "DejaVu Sans,11"
set key top left
set grid ytics
set xlabel "level"
set xrange [0:$((levels + 1))]

set output "$out/attempts-throws.png"
set title "$profile: attempts and throws per level (mean of $seeds seeds; bars up to the most attempts)"
set ylabel "count"
set yrange [0:*]
plot "$out/levels.csv" using 1:5 skip 1 with linespoints pt 7 ps 0.6 lc rgb "#3F8FD2" title "throws", \
     "" using 1:3:3:4 skip 1 with yerrorbars pt 7 ps 0.8 lc rgb "#E0533D" title "attempts (most)", \
     "" using 1:3 skip 1 with lines lc rgb "#E0533D" notitle

unset yrange
set output "$out/money.png"
set title "$profile: money held after each level against the cheapest next upgrade"
set ylabel "money"
set logscale y
plot "$out/levels.csv" using 1:(\$10 > 0 ? \$10 : 1/0) skip 1 with linespoints pt 7 ps 0.6 lc rgb "#E8A317" title "money held", \
     "" using 1:(\$11 > 0 ? \$11 : 1/0) skip 1 with steps lw 2 lc rgb "#5A5A5A" title "cheapest next upgrade"
unset logscale y

set output "$out/time.png"
set title "$profile: game seconds from a level's first attempt to its win (mean of $seeds seeds)"
set ylabel "seconds"
set style fill solid 0.6
set boxwidth 0.7
plot "$out/levels.csv" using 1:9 skip 1 with boxes lc rgb "#4BA36B" title "seconds"
GNUPLOT

cat "$out/summary.txt"
echo "Balance: $out/levels.csv, $out/runs.csv and the charts $out/attempts-throws.png, money.png, time.png"
exit
}
