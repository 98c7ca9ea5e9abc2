# Sourced by the scripts that need a display: when there is none, starts Xvfb on a free display
# number (Xvfb picks it, so stale locks of earlier runs do not matter), exports DISPLAY and stops
# the server when the calling script exits.

if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  virtual_display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$virtual_display_file" >/dev/null 2>&1 &
  virtual_display_pid=$!
  for _ in $(seq 100); do
    [ -s "$virtual_display_file" ] && break
    sleep 0.1
  done
  if [ -s "$virtual_display_file" ]; then
    export DISPLAY=":$(head -n 1 "$virtual_display_file")"
  else
    echo "warning: Xvfb did not start; tests that draw will be skipped" >&2
  fi
  rm -f "$virtual_display_file"
  trap 'kill "$virtual_display_pid" 2>/dev/null || true' EXIT
fi
