#pragma once
// The names the game asks the designer's sound list for. Every one of them must have a clip in
// assets/config/SFX.json; `shoalcast validate` says which are missing.

#include <array>
#include <string_view>

namespace Brindle::UI::SoundNames {

inline constexpr std::string_view LevelComplete = "level complete";
inline constexpr std::string_view OutOfEnergy = "out of energy";
inline constexpr std::string_view CollectReward = "collect reward";
inline constexpr std::string_view NetThrow = "net throw";
inline constexpr std::string_view NetLand = "net land";
inline constexpr std::string_view BigFishPopup = "big fish popup";
inline constexpr std::string_view CaughtFish = "caught fish";
inline constexpr std::string_view CountFish = "count fish";
inline constexpr std::string_view TargetComplete = "target complete";
inline constexpr std::string_view RareFishPopup = "rare fish popup";
inline constexpr std::string_view CountCash = "count cash";
inline constexpr std::string_view Upgrade = "upgrade";
inline constexpr std::string_view ButtonClick = "button click";
inline constexpr std::string_view FishUnlock = "fish unlock";
inline constexpr std::string_view AquariumUnlock = "aquarium unlock";

inline constexpr std::array kAll = {LevelComplete, OutOfEnergy,  CollectReward, NetThrow,  NetLand,
                                    BigFishPopup,  CaughtFish,   CountFish,     TargetComplete, RareFishPopup,
                                    CountCash,     Upgrade,      ButtonClick,   FishUnlock, AquariumUnlock};

// The background loop's clip in assets/sounds.
inline constexpr std::string_view AmbientLoop = "ambient loop";

}  // namespace Brindle::UI::SoundNames
