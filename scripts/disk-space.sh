# Sourced by scripts/test.sh before it builds. A full run's build folders (release, asan, tsan,
# fuzz: 0.9, 9.2, 0.5 and 2.0 GB at the end of a clean run, 12.6 GB at the peak) and what it adds
# to the compiler cache take about SHOALCAST_DISK_GB gigabytes (default 16, room for the tests
# still to come) of the disk the build folder is on; with less free space a link fails half-way
# through with a bus error.
# Stops at once instead, naming the figure. What those folders already hold counts as free, since
# the run rebuilds them in place.

needed_gb=${SHOALCAST_DISK_GB:-16}
if ! [[ "$needed_gb" =~ ^(0|[1-9][0-9]{0,5})$ ]]; then
  echo "error: SHOALCAST_DISK_GB must be a whole number of gigabytes, got \"$needed_gb\"" >&2
  exit 2
fi
mkdir -p build
free_kb=$(df -P -k build | awk 'NR == 2 { print $4 }')
for folder in build/release build/asan build/tsan build/fuzz; do
  if [ -d "$folder" ]; then free_kb=$(( free_kb + $(du -sk "$folder" | cut -f1) )); fi
done
if (( free_kb < needed_gb * 1024 * 1024 )); then
  echo "error: a full test run needs about $needed_gb GB of disk for its build folders, and" \
       "$(df -P build | awk 'NR == 2 { print $6 }') has $(( free_kb / 1024 / 1024 )) GB free," \
       "counting what they hold already (SHOALCAST_DISK_GB sets another figure)" >&2
  exit 1
fi
