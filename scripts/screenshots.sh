#!/usr/bin/env bash
# Regenerates docs/screenshots: the showcase still life, the game's first level one second in, and
# the moments of an autoplayed start in English, German, Arabic (a right-to-left, mirrored layout)
# and Russian: net in the water, target complete, level-complete offer, level aquarium
# mid-animation and at rest, upgrade screen with the sparkles of a bought net. Then, in the same four
# languages, saves seeded for other screens: the out-of-energy panel of an autoplayed level 4 (its
# first attempt thrown into empty water), the net-too-small popup of an autoplayed level 10, the first
# rubbish mission's introduction at level 3, the net and rope of higher upgrade bands in the
# water with the texts over the catch, the experienced-fisher variant from its shipped profile (a
# generated place with its props, its schools on their paths, and the fisher's progression popup
# after the first fisher level is bought), the saga map: the boat by its island, the loading ring
# filling, a bonus island rising, and the walking variants: the idle-arcade yard with the bucket on
# the back and the joystick showing, its shop table selling, and the dynamic-control fishing spots.
# Then, in English and Arabic, the fish tank: its first visit, its capacity page, a tank with
# decorations bought and the water tinted, and petting: the hand over the fish waiting at the glass,
# then the hearts of a finished pet; feeding: the main screen's tank button calling for food, the
# food choice of hungry fish, and the happiness bar with two bonuses unlocked. Then, in English,
# German and Arabic, the changing room. Last, the settings popup in English, Arabic and Japanese.
# Everything is rendered offscreen at 540x960 (under a
# virtual display when there is none) from headless runs, which repeat frame for frame, so the
# frames below always show the same moment.
# SHOALCAST_JOBS sets how many compilers run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target showcase shoalcast

source scripts/virtual-display.sh

game=build/release/app/shoalcast
languages=(en de ar ru)
mkdir -p docs/screenshots
build/release/tools/showcase/showcase docs/screenshots/showcase.png
save_dir=$(mktemp -d)
shots=$(mktemp -d)
trap 'rm -rf "$save_dir" "$shots"; kill "${virtual_display_pid:-}" 2>/dev/null || true' EXIT
"$game" --headless --frames 60 --save-dir "$save_dir/first" \
  --screenshot docs/screenshots/first-level.png --screenshot-frame 60
# Left untouched, the first level's hand shows the aiming drag from before the fisherman to the
# fish, with the hint's caption on the beach.
"$game" --headless --frames 150 --save-dir "$save_dir/first-hand" \
  --screenshot docs/screenshots/level-tutorial-hand.png --screenshot-frame 150

# Stores whole numbers in a save: seed KEY=VALUE... DIR
seed() {
  local dir=${*: -1}
  for pair in "${@:1:$#-1}"; do
    "$game" prefs set "${pair%%=*}" --int "${pair#*=}" --save-dir "$dir" >/dev/null
  done
}

# Plays an autoplayed run and files its frames: shoot NAME SECONDS "FRAME MOMENT..." [OPTIONS...]
shoot() {
  local run=$1 seconds=$2 moments=$3
  shift 3
  local frames
  frames=$(tr ' ' '\n' <<<"$moments" | paste - - -d' ' | cut -d' ' -f1 | paste -sd, -)
  for language in "${languages[@]}"; do
    "$game" --headless --autoplay --seconds "$seconds" --language "$language" --save-dir "$save_dir/$run-$language" \
      --screenshot "$shots/$run-$language.png" --screenshot-frame "$frames" --log "$shots/$run-$language.log" "$@" >/dev/null
    while read -r frame name; do
      # A single frame is written to the file as named, several get their frame number appended.
      local shot="$shots/$run-$language-$frame.png"
      [ -f "$shot" ] || shot="$shots/$run-$language.png"
      mv "$shot" "docs/screenshots/$name-$language.png"
    done < <(tr ' ' '\n' <<<"$moments" | paste - - -d' ')
  done
}

# Fails unless, in every language, the screen the autoplayer answers (its log line says "ANSWER
# ... (at T s)") was still up at FRAME: answered_after RUN FRAME "ANSWER". A change of the game's
# timing stops the script here instead of leaving a picture of the wrong moment.
answered_after() {
  local run=$1 frame=$2 answer=$3
  for language in "${languages[@]}"; do
    local at
    at=$(grep -m1 "Autoplay: $answer" "$shots/$run-$language.log" | sed -n 's/.*(at \([0-9.]*\) s).*/\1/p')
    if [ -z "$at" ] || ! awk -v f="$frame" -v t="$at" 'BEGIN { exit !(f / 60 < t) }'; then
      echo "screenshots: frame $frame of $run-$language is not before \"$answer\" (at ${at:-never} s)" >&2
      exit 1
    fi
  done
}

# Frame (1/60 s each) and name of each moment of the autoplayed start on a fresh save: level 1's
# throw, its offer under the level-complete view (answered at 11.1 s), its aquarium (answered at
# 16.2 s), the net bought at 16.8 s with its sparkles under the upgrade view, and the target of
# level 2 complete (at 24 s).
shoot start 25 "150 net-in-water 560 level-complete-offer 901 aquarium-animating 966 aquarium-at-rest \
1030 upgrade-screen 1440 target-complete"
answered_after start 560 "level-complete offer answered"
answered_after start 966 "level aquarium answered"

# The autoplayer's first attempt at a level from 3 on throws into empty water until the energy runs
# out: on a save seeded at level 4 the out-of-energy panel is up from 17.1 s to 17.6 s.
for language in "${languages[@]}"; do seed Level_UI_No=4 NET_UPGRADE=1 "$save_dir/out-of-energy-$language"; done
shoot out-of-energy 18 "1040 out-of-energy"
answered_after out-of-energy 1040 "out-of-energy panel answered"

# A save seeded at level 10 with the starting net: after the revive the autoplayer's throws net a
# fish too big for it, and the popup is up from about 24.9 s to 26.0 s.
for language in "${languages[@]}"; do seed Level_UI_No=10 NET_UPGRADE=1 "$save_dir/net-too-small-$language"; done
shoot net-too-small 27 "1530 net-too-small"
answered_after net-too-small 1530 "net-too-small popup answered"

# Level 3 brings the first rubbish mission: its introduction holds the level until it is closed.
for language in "${languages[@]}"; do seed Level_UI_No=3 NET_UPGRADE=1 "$save_dir/rubbish-$language"; done
shoot rubbish 2 "60 rubbish-mission"

# Nets and ropes of higher bands (the net at level 24, gold; the rope at 16, red): a level-2 throw
# landing in the school, its prices rising with the greetings of the new kinds above them.
for language in "${languages[@]}"; do seed Level_UI_No=2 NET_UPGRADE=24 ROPE_UPGRADE=16 "$save_dir/gear-$language"; done
shoot gear 3 "150 upgraded-gear"

# The experienced-fisher variant plays generated places, each with its props, their schools going
# round their paths. A fixed wall clock makes the shuffles of its stocking repeat: the first
# fisher level is bought at 47.2 s, its popup is up until the free level's video at 47.8 s.
shoot generated 49 "120 generated-place 600 generated-schools 2856 fisher-progress-popup" \
  --services assets/services/experienced-fisher.json --now 2026-06-01T12:00:00Z
answered_after generated 2856 "fisher progress popup answered: a free level by video"

# The saga map (its own services profile turns it on). Stores the stage records of the levels won:
# won LEVEL... DIR
won() {
  local dir=${*: -1} records=""
  for level in "${@:1:$#-1}"; do
    records+="${records:+,}{\"levelId\":$level,\"isCompleted\":true,\"fishUnlockedStatus\":[]}"
  done
  "$game" prefs set CurrentStageCompletionData --text "{\"stageLevelsCompletionData\":[$records]}" --save-dir "$dir" >/dev/null
}
saga=assets/services/saga-map.json
# Level 3 won, level 4 last played: the boat waits by level 4's island, and the autoplayer sails out
# and back in, the loading ring filling from about 3.2 s.
for language in "${languages[@]}"; do
  seed Level_UI_No=5 LastPlayedLevel=4 NET_UPGRADE=1 "$save_dir/saga-map-$language"
  won 3 "$save_dir/saga-map-$language"
done
shoot saga-map 5 "60 saga-map 230 saga-map-loading-ring" --services "$saga"
# Every regular level of the stage won: its bonus island rises out of the sea under its own camera.
for language in "${languages[@]}"; do
  seed Level_UI_No=7 LastPlayedLevel=6 NET_UPGRADE=1 "$save_dir/saga-bonus-$language"
  won 3 4 5 6 "$save_dir/saga-bonus-$language"
done
shoot saga-bonus 6 "250 saga-bonus-rising" --services "$saga"

# The walking variants. In the yard, level 2 begins with the fisherman walking to the fishing table,
# the bucket swinging from his stick and the joystick under the finger. On a save seeded at level 4
# the autoplayer wins at its third attempt (the first careless, the second short of a net with no
# money to buy one), buys a net at the upgrade table, and the full bucket of level 5 reaches the
# shop table at 87.2 s, its fish flying one by one to the counter. On the beach of the
# dynamic-control variant he casts from the middle one of its fishing spots.
shoot yard 15 "840 yard-walking" --services assets/services/idle-arcade.json
for language in "${languages[@]}"; do seed Level_UI_No=4 NET_UPGRADE=1 "$save_dir/shop-$language"; done
shoot shop 88 "5238 yard-shop" --services assets/services/idle-arcade.json
for language in "${languages[@]}"; do
  grep -q "Autoplay: at the shop table with .* (at 87\." "$shots/shop-$language.log" ||
    { echo "screenshots: the yard's shop visit of shop-$language is not at 87 s" >&2; exit 1; }
done
shoot spots 16 "900 fishing-spots" --services assets/services/dynamic-control.json

# The fish tank, in English and in Arabic (mirrored). An autoplayed start with the tank on opens
# it on level 3's first visit (at 32.3 s), puts the first species in and, the tank being full,
# looks at the capacity page (34.4 s) and raises it (35.0 s).
languages=(en ar)
services="$save_dir/tank.json"
echo '{"remoteConfig": {"FishTankConfig": {"IsEnabled": true}}}' >"$services"
shoot tank 36 "1968 tank-first-visit 2090 tank-capacity-page" --services "$services"
answered_after tank 2090 "raised the fish tank's capacity"

# A tank further on: six species in it, capacity 12, decorations bought and the water tinted. The
# footer's tank button opens it; the hotspots and the strip stand over the decorated tank. Then the
# plants' hotspot opens their options, each with its painted picture.
tank_script="$save_dir/tank-script.jsonl"
echo '{"t":1.5,"tap":"FishTankButton"}' >"$tank_script"
grid_script="$save_dir/tank-grid-script.jsonl"
printf '%s\n' '{"t":1.5,"tap":"FishTankButton"}' '{"t":3.0,"tap":"TankHotspot_Vegetation"}' >"$grid_script"
for language in "${languages[@]}"; do
  dir="$save_dir/decorated-$language"
  seed Level_UI_No=7 ENTERED_FISH_TANK=1 UpgradeLevelKey=12 Money_Amount=2480 "$dir"
  for species in Sardine Anchovy Clownfish Tang Koi Pufferfish; do
    "$game" prefs set "${species}SaveKey" --text \
      '{"IsCaught":true,"IsInTank":true,"CatchDate":"01/02/2026 10:00:00","IsVisibleInGame":true}' --save-dir "$dir" >/dev/null
  done
  for option in Plants_Meadow Ground_Chest Rocks_Grey Water_Lagoon; do
    "$game" prefs set "${option}SaveKey" --text '{"IsUsed":false,"IsUnlocked":true}' --save-dir "$dir" >/dev/null
  done
  for option in Plants_Garden Ground_Castle Rocks_Shells Water_Tropic; do
    "$game" prefs set "${option}SaveKey" --text '{"IsUsed":true,"IsUnlocked":true}' --save-dir "$dir" >/dev/null
  done
  "$game" --headless --seconds 5 --language "$language" --save-dir "$dir" --services "$services" --script "$tank_script" \
    --screenshot "docs/screenshots/tank-decorated-$language.png" --screenshot-frame 260 >/dev/null
  "$game" --headless --seconds 5 --language "$language" --save-dir "$dir" --services "$services" --script "$grid_script" \
    --screenshot "docs/screenshots/tank-plants-grid-$language.png" --screenshot-frame 260 >/dev/null
done

# Petting, with the happiness on: in a tank of six species a fish swims to the glass, where the
# hand shows how to hold (7 s); a finger held on the water from 8 s pets it, and at about 12.1 s the
# hearts burst and the counter drops to 1.
echo '{"remoteConfig": {"FishTankConfig": {"IsEnabled": true}, "HappinessConfig": {"IsEnabled": true}}}' >"$services"
pet_script="$save_dir/pet-script.jsonl"
printf '%s\n' '{"t":1.5,"tap":"FishTankButton"}' '{"t":8,"down":[430,440]}' '{"t":13,"up":true}' >"$pet_script"
for language in "${languages[@]}"; do
  dir="$save_dir/petting-$language"
  seed Level_UI_No=7 ENTERED_FISH_TANK=1 UpgradeLevelKey=12 "$dir"
  for species in Sardine Anchovy Clownfish Tang Koi Pufferfish; do
    "$game" prefs set "${species}SaveKey" --text \
      '{"IsCaught":true,"IsInTank":true,"CatchDate":"01/02/2026 10:00:00","IsVisibleInGame":true}' --save-dir "$dir" >/dev/null
  done
  "$game" --headless --seconds 13 --language "$language" --save-dir "$dir" --services "$services" --script "$pet_script" \
    --screenshot "$shots/petting-$language.png" --screenshot-frame 420,745 --log "$shots/petting-$language.log" >/dev/null
  mv "$shots/petting-$language-420.png" "docs/screenshots/tank-petting-hand-$language.png"
  mv "$shots/petting-$language-745.png" "docs/screenshots/tank-love-burst-$language.png"
done

# Feeding and happiness, with the happiness on and the wall clock at 10:00 UTC: fish last fed for
# a meal that ran out at 9:00 get the food choice on entering the tank; a later visit, fed until
# 18:00 and with the bar at 60 (empty at 00:24 the next day), shows the bar with the slow motion
# unlocked, its marker done bumping (3 s).
for language in "${languages[@]}"; do
  for moment in hungry happy; do
    dir="$save_dir/$moment-$language"
    seed Level_UI_No=7 ENTERED_FISH_TANK=1 UpgradeLevelKey=12 Money_Amount=2480 "$dir"
    for species in Sardine Anchovy Clownfish Tang Koi Pufferfish; do
      "$game" prefs set "${species}SaveKey" --text \
        '{"IsCaught":true,"IsInTank":true,"CatchDate":"01/02/2026 10:00:00","IsVisibleInGame":true}' --save-dir "$dir" >/dev/null
    done
  done
  "$game" prefs set NEXT_FEED_TIME --text "12/31/2026 09:00:00" --save-dir "$save_dir/hungry-$language" >/dev/null
  "$game" prefs set NEXT_FEED_TIME --text "12/31/2026 18:00:00" --save-dir "$save_dir/happy-$language" >/dev/null
  "$game" prefs set HappinessLevelKey --text "01/01/2027 00:24:00" --save-dir "$save_dir/happy-$language" >/dev/null
  "$game" --headless --seconds 1 --language "$language" --save-dir "$save_dir/hungry-$language" --services "$services" \
    --now 2026-12-31T10:00:00Z --screenshot "docs/screenshots/main-feed-now-$language.png" --screenshot-frame 55 >/dev/null
  "$game" --headless --seconds 3 --language "$language" --save-dir "$save_dir/hungry-$language" --services "$services" \
    --script "$tank_script" --now 2026-12-31T10:00:00Z \
    --screenshot "docs/screenshots/tank-hungry-fish-$language.png" --screenshot-frame 160 >/dev/null
  "$game" --headless --seconds 5 --language "$language" --save-dir "$save_dir/happy-$language" --services "$services" \
    --script "$tank_script" --now 2026-12-31T10:00:00Z \
    --screenshot "docs/screenshots/tank-happiness-bar-$language.png" --screenshot-frame 280 >/dev/null
done

# The changing room, in English, German and Arabic (mirrored): a player at level 13 who claimed the
# sailor and wears him; the pirate and the captain wait for their videos, the later skins are
# locked. The changing room's door opens it from the between-levels screen.
languages=(en de ar)
services="$save_dir/shop.json"
echo '{"remoteConfig": {"ShopConfig": {"IsEnabled": true}}}' >"$services"
shop_script="$save_dir/shop-script.jsonl"
echo '{"t":1.5,"tap":"ShopButton"}' >"$shop_script"
for language in "${languages[@]}"; do
  dir="$save_dir/changing-room-$language"
  seed Level_UI_No=13 BOUGHT_SKIN_1=1 SKIN_INDEX=1 "$dir"
  "$game" --headless --seconds 5 --language "$language" --save-dir "$dir" --services "$services" --script "$shop_script" \
    --screenshot "docs/screenshots/changing-room-$language.png" --screenshot-frame 240 >/dev/null
done

# The settings popup, opened on level 1, in English, Arabic (mirrored, right to left) and Japanese.
settings_script="$save_dir/settings-script.jsonl"
echo '{"t":1.0,"tap":"SettingsButton"}' >"$settings_script"
for language in en ar ja; do
  "$game" --headless --seconds 2 --language "$language" --save-dir "$save_dir/settings-$language" \
    --script "$settings_script" --screenshot "docs/screenshots/settings-$language.png" --screenshot-frame 110 >/dev/null
done

# Slow motion in a level: a player of the happiness cohort whose tank is happy enough for both
# bonuses (83 of 99: 20 hours before a 24-hour bar empties) starts level 5 and throws. The frame
# catches the net in the air over slowed fish, with the tint and its banner; by the shore the
# magnet holds the bottles it has pulled in.
languages=(en ar)
echo '{"remoteConfig": {"HappinessConfig": {"IsEnabled": true, "StartAtLevel": 3}}}' >"$save_dir/happiness.json"
slow_script="$save_dir/slow-motion.jsonl"
printf '%s\n' '{"t":1.0,"tap":"PlayButton"}' '{"t":2.5,"down":[270,300]}' '{"t":2.6,"move":[270,700]}' \
  '{"t":3.1,"up":true}' >"$slow_script"
for language in "${languages[@]}"; do
  dir="$save_dir/slow-motion-$language"
  seed Level_UI_No=5 NET_UPGRADE=1 "$dir"
  "$game" prefs set HappinessLevelKey --text "06/02/2026 08:00:00" --save-dir "$dir" >/dev/null
  "$game" --headless --seconds 4 --language "$language" --save-dir "$dir" --services "$save_dir/happiness.json" \
    --now 2026-06-01T12:00:00Z --script "$slow_script" \
    --screenshot "docs/screenshots/slow-motion-$language.png" --screenshot-frame 215 >/dev/null
done
