/*
 * Gives each translation key one compile-time name, so a misspelt name stops the build instead of
 * turning into missing text while the game runs. A constant holds just the key, never the words
 * shown; those come from the table when the constant is passed to Localization::GetTranslation.
 * That lookup compares the whole key exactly and, for a key the table lacks, logs an error and
 * returns an empty string. A new key therefore needs a constant here, an entry in All at the end
 * and a row in the table.
 */
#pragma once
// Every key of the translation table that the game asks for. The table must hold each of them in
// every language; the localization tests check assets/localization/LocData.json against All.

#include <array>
#include <string_view>

namespace Kestrel::Distribution::LocKeys {

// Looked up by the gameplay code.
inline constexpr std::string_view Max = "max";
// Also the opening of level_short, level_complete, level_failed and level_up_to_unlock. They don't
// clash, because Localization::KeyExist compares whole keys and never prefixes.
inline constexpr std::string_view Level = "level";
// A level number in little room (an upgrade's level): "{0}" stands for the number.
inline constexpr std::string_view LevelShort = "level_short";
inline constexpr std::string_view TargetComplete = "target_complete";
inline constexpr std::string_view SuperRare = "super_rare";
inline constexpr std::string_view Claim = "claim";
// The capitals are part of the key. Matching is case-sensitive, so "rv_revive_copy" would count as
// an unknown key and give empty text.
inline constexpr std::string_view RvReviveCopy = "RV_revive_copy";
inline constexpr std::string_view UpgradeToThrowMore = "upgrade_to_throw_more";
inline constexpr std::string_view CleanTitle = "clean_title";
inline constexpr std::string_view NextMission = "next_mission";
inline constexpr std::string_view NewFish = "new_fish";
inline constexpr std::string_view TooBig = "too_big";
inline constexpr std::string_view UnknownFish = "unknown_fish";
inline constexpr std::string_view LastChance = "last_chance";
// The fisher's progression popup.
inline constexpr std::string_view RewardNewLocation = "reward_new_location";
// A row of its own, apart from new_fish: editing the text of one leaves the other as it was. The
// keys of this popup stand near the end of All, not after LastChance, so look for them there by
// name.
inline constexpr std::string_view RewardNewFish = "reward_new_fish";
inline constexpr std::string_view FisherProgress = "fisher_progress";
inline constexpr std::string_view SpeciesSeen = "species_seen";
inline constexpr std::string_view BestPayout = "best_payout";
// A whole phrase with its own row. Don't build it by joining the texts of Free and Level, since
// word order and word forms differ between languages.
inline constexpr std::string_view FreeLevel = "free_level";

// The skins' names (the Name of each skin record).
inline constexpr std::string_view SkinFisher = "skin_fisher";
// These strings are also stored as data in the skin records. Changing one here means changing the
// record and the table row as well, and the compiler will not notice if they drift apart.
inline constexpr std::string_view SkinSailor = "skin_sailor";
inline constexpr std::string_view SkinPirate = "skin_pirate";
inline constexpr std::string_view SkinCaptain = "skin_captain";
inline constexpr std::string_view SkinDiver = "skin_diver";
inline constexpr std::string_view SkinLifeguard = "skin_lifeguard";
inline constexpr std::string_view SkinChef = "skin_chef";
inline constexpr std::string_view SkinExplorer = "skin_explorer";

// Texts of the screens.
inline constexpr std::string_view TapToPlay = "tap_to_play";
inline constexpr std::string_view Play = "play";
inline constexpr std::string_view LevelComplete = "level_complete";
inline constexpr std::string_view LevelFailed = "level_failed";
// The sound recipe of the same meaning is called "out of energy", with spaces. Sound names and
// text keys are separate sets, so renaming one does not rename the other, and neither can be used
// to look up the other.
inline constexpr std::string_view OutOfEnergy = "out_of_energy";
inline constexpr std::string_view TryAgain = "try_again";
inline constexpr std::string_view NoThanks = "no_thanks";
inline constexpr std::string_view Revive = "revive";
inline constexpr std::string_view WatchVideo = "watch_video";
inline constexpr std::string_view Free = "free";
inline constexpr std::string_view Next = "next";
inline constexpr std::string_view Continue = "continue";
inline constexpr std::string_view Collect = "collect";
inline constexpr std::string_view Skip = "skip";
inline constexpr std::string_view Earned = "earned";
inline constexpr std::string_view Reward = "reward";
inline constexpr std::string_view MissionComplete = "mission_complete";
inline constexpr std::string_view AimHint = "aim_hint";
inline constexpr std::string_view PullHint = "pull_hint";

// The stand-in advertisement.
inline constexpr std::string_view AdTitle = "ad_title";
inline constexpr std::string_view AdStandIn = "ad_stand_in";
// Where the table's text for a key holds "{0}", read it with Localization::GetTranslationWith.
// Plain GetTranslation returns the braces as they stand, so they would show on the screen.
inline constexpr std::string_view AdEndsIn = "ad_ends_in";
inline constexpr std::string_view AdFinish = "ad_finish";

// Upgrades.
inline constexpr std::string_view Upgrade = "upgrade";
// The prefix is no sure sign of a key in this group: upgrade_to_throw_more, declared near the top,
// starts the same way. Name the constants one by one instead of filtering keys by "upgrade_".
inline constexpr std::string_view UpgradeNet = "upgrade_net";
inline constexpr std::string_view UpgradeRope = "upgrade_rope";
inline constexpr std::string_view UpgradeSpeed = "upgrade_speed";
inline constexpr std::string_view UpgradeEnergy = "upgrade_energy";
inline constexpr std::string_view UpgradeFisher = "upgrade_fisher";
inline constexpr std::string_view MoreEnergy = "more_energy";
inline constexpr std::string_view NetTooSmall = "net_too_small";
inline constexpr std::string_view BiggerNet = "bigger_net";
inline constexpr std::string_view LevelUpToUnlock = "level_up_to_unlock";
// GetTranslationWith fills one value only. With a table text such as "Level {0}" and the value
// "12" the result is "Level 12"; a second "{0}" in the same text would stay as it is.
inline constexpr std::string_view UnlockAtLevel = "unlock_at_level";

// The map and fishing locations.
inline constexpr std::string_view Map = "map";
inline constexpr std::string_view BonusLevel = "bonus_level";
inline constexpr std::string_view MapSailHint = "map_sail_hint";
inline constexpr std::string_view NewLocation = "new_location";
// Lookup knows nothing of singular and plural. NewFish and NewFishes are two independent rows, and
// the caller has to choose between them.
inline constexpr std::string_view NewFishes = "new_fishes";
inline constexpr std::string_view FishCollection = "fish_collection";
inline constexpr std::string_view GoFishing = "go_fishing";

// The shop and the skins.
inline constexpr std::string_view Shop = "shop";
inline constexpr std::string_view Equipped = "equipped";
inline constexpr std::string_view Choose = "choose";
// The beginning of "equipped", yet a separate key with its own text. Both rows are needed, as the
// lookup does not derive one form from the other.
inline constexpr std::string_view Equip = "equip";
inline constexpr std::string_view GetIt = "get_it";
inline constexpr std::string_view LoseIt = "lose_it";
inline constexpr std::string_view NewSkin = "new_skin";
inline constexpr std::string_view Locked = "locked";

// The fish tank.
inline constexpr std::string_view FishTank = "fish_tank";
inline constexpr std::string_view FeedNow = "feed_now";
// Shares the "fish_" prefix with the species keys further down, as do fish_tank, fish_care,
// fish_hungry and fish_collection. Code that took every "fish_" key for a species would pick these
// up too.
inline constexpr std::string_view FishHappiness = "fish_happiness";
inline constexpr std::string_view FishCare = "fish_care";
inline constexpr std::string_view Vegetation = "vegetation";
inline constexpr std::string_view Ground = "ground";
inline constexpr std::string_view Minerals = "minerals";
inline constexpr std::string_view WaterColor = "water_color";
inline constexpr std::string_view Food = "food";
inline constexpr std::string_view FancyFood = "fancy_food";
inline constexpr std::string_view TankFull = "tank_full";
// Not a variant of tank_full but a key of its own, so a change to one of the two texts does not
// reach the other.
inline constexpr std::string_view TankFullyUpgraded = "tank_fully_upgraded";
inline constexpr std::string_view TankLevel = "tank_level";
inline constexpr std::string_view TankFishCount = "tank_fish_count";
inline constexpr std::string_view TankCapacityHint = "tank_capacity_hint";
inline constexpr std::string_view ThrowIn = "throw_in";
inline constexpr std::string_view TakeBack = "take_back";
inline constexpr std::string_view SwimsAtLevel = "swims_at_level";
inline constexpr std::string_view HoldToPet = "hold_to_pet";
inline constexpr std::string_view Petting = "petting";
inline constexpr std::string_view PetInfo = "pet_info";
// "{0}" stands for the time left, "02:59:59".
inline constexpr std::string_view NextMealIn = "next_meal_in";
inline constexpr std::string_view FishHungry = "fish_hungry";
inline constexpr std::string_view HappinessInfo = "happiness_info";

// The settings menu.
inline constexpr std::string_view Settings = "settings";
inline constexpr std::string_view Sound = "sound";
inline constexpr std::string_view Haptics = "haptics";
inline constexpr std::string_view Quality = "quality";
inline constexpr std::string_view Privacy = "privacy";
inline constexpr std::string_view Close = "close";
inline constexpr std::string_view Back = "back";
// Read without a language code, this follows the current language like any other label. To get
// LanguageName for some other language, pass that language's code to GetTranslation; a code the
// table does not know gives the English entry instead.
inline constexpr std::string_view Language = "language";
// Each language's own name for itself.
inline constexpr std::string_view LanguageName = "language_name";
inline constexpr std::string_view Fullscreen = "fullscreen";
inline constexpr std::string_view Assist = "assist";
inline constexpr std::string_view HoldFreePulling = "hold_free_pulling";
inline constexpr std::string_view LeftHanded = "left_handed";
inline constexpr std::string_view ReducedMotion = "reduced_motion";

// Species names (the name of each species record).
inline constexpr std::string_view FishClownfish = "fish_clownfish";
// Like the skin names, these strings are repeated in data, here the species records. A new species
// needs its key in four places: this group, All, the table and its own record.
inline constexpr std::string_view FishTuna = "fish_tuna";
inline constexpr std::string_view FishSalmon = "fish_salmon";
inline constexpr std::string_view FishPufferfish = "fish_pufferfish";
inline constexpr std::string_view FishSwordfish = "fish_swordfish";
inline constexpr std::string_view FishGoldfish = "fish_goldfish";
inline constexpr std::string_view FishAngelfish = "fish_angelfish";
inline constexpr std::string_view FishCatfish = "fish_catfish";
inline constexpr std::string_view FishTrout = "fish_trout";
inline constexpr std::string_view FishCod = "fish_cod";
inline constexpr std::string_view FishMackerel = "fish_mackerel";
inline constexpr std::string_view FishHerring = "fish_herring";
inline constexpr std::string_view FishSeahorse = "fish_seahorse";
inline constexpr std::string_view FishOctopus = "fish_octopus";
inline constexpr std::string_view FishSquid = "fish_squid";
inline constexpr std::string_view FishJellyfish = "fish_jellyfish";
inline constexpr std::string_view FishCrab = "fish_crab";
inline constexpr std::string_view FishLobster = "fish_lobster";
inline constexpr std::string_view FishShark = "fish_shark";
inline constexpr std::string_view FishStingray = "fish_stingray";
inline constexpr std::string_view FishTurtle = "fish_turtle";
inline constexpr std::string_view FishStarfish = "fish_starfish";
inline constexpr std::string_view FishShrimp = "fish_shrimp";
inline constexpr std::string_view FishEel = "fish_eel";
// The species end above this line. This key and the two after it are ordinary texts, although no
// blank line sets them apart, and they close the list in All as well.
inline constexpr std::string_view SlowMotion = "slow_motion";
inline constexpr std::string_view SlowMotionHint = "slow_motion_hint";
inline constexpr std::string_view RecyclerHint = "recycler_hint";

// The element type and the length are deduced from the entries, so each must be a string_view; a
// bare literal among them would not compile. Nothing ties the constants above to this list: one
// that is left out still compiles and can still be looked up, but a check that walks All passes
// over it. That matters because a text missing from one language is returned as an empty string
// without any log. The order differs from the declarations.
inline constexpr std::array All = {
    Max, Level, LevelShort, TargetComplete, SuperRare, Claim, RvReviveCopy, UpgradeToThrowMore, CleanTitle, NextMission,
    NewFish, TooBig, UnknownFish, LastChance, SkinFisher, SkinSailor, SkinPirate, SkinCaptain, SkinDiver,
    SkinLifeguard, SkinChef, SkinExplorer, TapToPlay, Play, LevelComplete, LevelFailed, OutOfEnergy, TryAgain,
    NoThanks, Revive, WatchVideo, Free, Next, Continue, Collect, Skip, Earned, Reward, MissionComplete,
    AimHint, PullHint, AdTitle, AdStandIn, AdEndsIn, AdFinish, Upgrade, UpgradeNet, UpgradeRope, UpgradeSpeed, UpgradeEnergy, UpgradeFisher,
    MoreEnergy, NetTooSmall, BiggerNet, LevelUpToUnlock, UnlockAtLevel, Map, BonusLevel, MapSailHint, NewLocation,
    NewFishes, FishCollection, GoFishing, Shop, Equipped, Choose, Equip, GetIt, LoseIt, NewSkin, Locked, FishTank,
    FeedNow, FishHappiness, FishCare, Vegetation, Ground, Minerals, WaterColor, Food, FancyFood, TankFull,
    TankFullyUpgraded, TankLevel, TankFishCount, TankCapacityHint, ThrowIn, TakeBack, SwimsAtLevel, HoldToPet, Petting, PetInfo, NextMealIn, FishHungry, HappinessInfo, Settings, Sound, Haptics, Quality, Privacy, Close, Back,
    Language, LanguageName, Fullscreen, Assist, HoldFreePulling, LeftHanded, ReducedMotion, FishClownfish, FishTuna,
    FishSalmon, FishPufferfish, FishSwordfish, FishGoldfish, FishAngelfish, FishCatfish, FishTrout, FishCod,
    FishMackerel, FishHerring, FishSeahorse, FishOctopus, FishSquid, FishJellyfish, FishCrab, FishLobster,
    FishShark, FishStingray, FishTurtle, FishStarfish, FishShrimp, FishEel, RewardNewLocation, RewardNewFish,
    FisherProgress, SpeciesSeen, BestPayout, FreeLevel, SlowMotion, SlowMotionHint, RecyclerHint,
};

}  // namespace Kestrel::Distribution::LocKeys
