#!/usr/bin/env bash
# Regenerates docs/screenshots: the showcase still life, the game's first level one second in, and
# the moments of an autoplayed start in English and German (net in the water, target complete,
# level-complete offer, level aquarium mid-animation and at rest, upgrade screen, out-of-energy
# panel), and the net-too-small popup of an autoplayed level 5 (its first school holding fish
# the starting net cannot hold). Everything is rendered offscreen at 540x960 (under a virtual display when there is none)
# from headless runs, which repeat frame for frame, so the frames below always show the same moment.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target showcase shoalcast

source scripts/virtual-display.sh

mkdir -p docs/screenshots
build/release/tools/showcase/showcase docs/screenshots/showcase.png
save_dir=$(mktemp -d)
shots=$(mktemp -d)
trap 'rm -rf "$save_dir" "$shots"; kill "${virtual_display_pid:-}" 2>/dev/null || true' EXIT
build/release/app/shoalcast --headless --frames 60 --save-dir "$save_dir/first" \
  --screenshot docs/screenshots/first-level.png --screenshot-frame 60

# Frame (1/60 s each) and name of each moment of the autoplayed start on a fresh save.
moments=(
  "150 net-in-water"
  "1080 target-complete"
  "470 level-complete-offer"
  "560 aquarium-animating"
  "732 aquarium-at-rest"
  "760 upgrade-screen"
  "1535 out-of-energy"
)
frames=$(printf '%s\n' "${moments[@]}" | cut -d' ' -f1 | paste -sd, -)
for language in en de; do
  build/release/app/shoalcast --headless --autoplay --seconds 27 --language "$language" \
    --save-dir "$save_dir/$language" --screenshot "$shots/$language.png" --screenshot-frame "$frames" >/dev/null
  for moment in "${moments[@]}"; do
    read -r frame name <<<"$moment"
    mv "$shots/$language-$frame.png" "docs/screenshots/$name-$language.png"
  done
done

# A save seeded at level 5 with the starting net: the autoplayer's throws there net a fish too big
# for it, and the popup is up from about 15 s on.
net_too_small_frame=910
for language in en de; do
  build/release/app/shoalcast prefs set Level_UI_No --int 5 --save-dir "$save_dir/net-$language" >/dev/null
  build/release/app/shoalcast --headless --autoplay --seconds 16 --language "$language" \
    --save-dir "$save_dir/net-$language" --screenshot "docs/screenshots/net-too-small-$language.png" \
    --screenshot-frame "$net_too_small_frame" >/dev/null
done
