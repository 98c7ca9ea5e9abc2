# Sourced by the scripts that build, test or render: sets jobs, how many compilers, tests or runs go
# at once, from SHOALCAST_JOBS (default: every core of the machine).

jobs=${SHOALCAST_JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]{0,3}$ ]]; then
  echo "error: SHOALCAST_JOBS must be a whole number from 1 to 9999, got \"$jobs\"" >&2
  exit 2
fi
