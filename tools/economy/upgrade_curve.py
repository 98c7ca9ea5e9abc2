#!/usr/bin/env python3
"""Money earned per level against upgrade prices, for a player who fishes well.

Reads the designer data under assets/ (funnel, levels, schools, species, upgrade tracks, rubbish
missions, initial player data) and plays the standard funnel on paper: each level pays the fish
of its targets (scaled for the loop like the fisherman scales them) plus the by-catch that comes up
with them; a bonus level pays as much as the energy allows; rubbish missions pay when their amount
is collected. After every level the player buys the cheapest upgrade it can afford, as often as it
can. Prints one line per level.

    tools/economy/upgrade_curve.py [--levels 30] [--assets assets]
"""
import argparse
import glob
import json
import math
import os

# A good player's nets bring up this many fish per target fish (targets plus by-catch), growing a
# little with every net level; bonus levels are fished until the energy runs out.
BYCATCH = 1.4
BYCATCH_PER_NET_LEVEL = 0.03
BONUS_FACTOR = 2.0

CLASSIC_TRACKS = ["NetUpgrades", "RopeUpgrades", "SpeedUpgrades", "EnergyUpgrades"]


def load(path):
    with open(path) as f:
        return json.load(f)


def level_loop(ui_level, templates, tutorials):
    n = len(templates)
    if ui_level <= n:
        return ui_level - 1, 0
    index = tutorials + (ui_level - n - 1) % (n - tutorials)
    return index, (ui_level - n - 1) // (n - tutorials) + 1


def fish_of_level(level, schools):
    """(species, target amount, fish available) of every school entry."""
    entries = []
    for flock in level.get("flocks", []):
        school = schools[flock["school"]]
        count = flock.get("count", school["fishesCount"])
        weights = sum(d["percentageFromFlockAmount"] for d in school["fishDatas"])
        for data in school["fishDatas"]:
            available = int(count * data["percentageFromFlockAmount"] / weights)
            entries.append((data["targetSphereController"], data["targetAmount"], available))
    return entries


def level_money(level, loop, net_level, schools, species, loop_multiplier):
    money = 0
    for name, target, available in fish_of_level(level, schools):
        cap = math.ceil(available * 0.9)
        scaled = min(target + math.ceil(loop_multiplier * target * loop), cap)
        caught = min(available, scaled * (BYCATCH + BYCATCH_PER_NET_LEVEL * net_level))
        money += caught * species[name]["catchable"]["sellPrice"]
    return money * (BONUS_FACTOR if level.get("isBonus") else 1.0)


def rubbish_of_level(level):
    return sum(r.get("targetAmount", 0) for r in level.get("rubbish", []))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--levels", type=int, default=30)
    parser.add_argument("--assets", default=os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
    args = parser.parse_args()
    a = args.assets
    schools = {os.path.basename(p)[:-5]: load(p) for p in glob.glob(os.path.join(a, "schools", "*.json"))}
    species = {os.path.basename(p)[:-5]: load(p) for p in glob.glob(os.path.join(a, "species", "*.json"))}
    templates = load(os.path.join(a, "funnels", "StandardFunnel.json"))["levelSet"]
    levels = {name: load(os.path.join(a, "levels", name + ".json")) for name in templates}
    player = load(os.path.join(a, "config", "InitialPlayerData.json"))
    factor = max(1, player.get("economyMultiplier", 4))
    loop_multiplier = player.get("LevelLoopFishTargetMultiplier", 0.5)
    missions = load(os.path.join(a, "missions", "RubbishMissions.json"))
    tracks = {t: load(os.path.join(a, "upgrades", t + ".json"))["upgradeDatas"] for t in CLASSIC_TRACKS}
    bought = {t: 0 for t in CLASSIC_TRACKS}

    def price(track):
        cost = tracks[track][bought[track]]["upgradeCost"] * factor
        return cost // factor if track == "NetUpgrades" and bought[track] == 0 else cost

    balance, rubbish, mission = 0, 0, 0
    total_bought = 0
    print(f"{'level':>5} {'template':<13} {'earned':>7} {'balance':>8}  bought  {'next price':>10}  levels n/r/s/e")
    for ui_level in range(1, args.levels + 1):
        index, loop = level_loop(ui_level, templates, 2)
        level = levels[templates[index]]
        earned = int(level_money(level, loop, bought["NetUpgrades"], schools, species, loop_multiplier))
        if ui_level >= missions["rubbishAppearLevel"]:
            rubbish += rubbish_of_level(level)
            while mission < len(missions["rubbishMissions"]) and rubbish >= missions["rubbishMissions"][mission]["Amount"]:
                rubbish -= missions["rubbishMissions"][mission]["Amount"]
                earned += missions["rubbishMissions"][mission]["Reward"] // 10 * 10
                mission += 1
        balance += earned
        purchases = []
        while True:
            open_tracks = [t for t in CLASSIC_TRACKS if bought[t] < len(tracks[t])]
            if not open_tracks:
                break
            cheapest = min(open_tracks, key=price)
            if price(cheapest) > balance:
                break
            balance -= price(cheapest)
            purchases.append(f"{cheapest[0]}{price(cheapest)}")
            bought[cheapest] += 1
        total_bought += len(purchases)
        open_tracks = [t for t in CLASSIC_TRACKS if bought[t] < len(tracks[t])]
        next_price = min((price(t) for t in open_tracks), default=0)
        levels_text = "/".join(str(bought[t]) for t in CLASSIC_TRACKS)
        print(f"{ui_level:>5} {templates[index]:<13} {earned:>7} {balance:>8}  {len(purchases):>6}  {next_price:>10}  {levels_text}")
    print(f"upgrades bought over {args.levels} levels: {total_bought}")


if __name__ == "__main__":
    main()
