#pragma once
// Every key of the save store, in one place. The kinds and defaults of each key belong to the code
// that reads it; the texts here are the stored names and never change.

#include <string>

namespace Brindle::Data::PrefsKeys {

inline constexpr const char* LevelUiNo = "Level_UI_No";
inline constexpr const char* ColorIndex = "ColorIndex";
inline constexpr const char* MissionIndex = "MISSION_INDEX";
inline constexpr const char* CollectedRubbish = "COLLECTED_RUBBISH";
inline constexpr const char* LevelFishUnlockedStatus = "LevelFishUnlockedStatus";
inline constexpr const char* CurrentStageCompletionData = "CurrentStageCompletionData";
inline constexpr const char* LastPlayedLevel = "LastPlayedLevel";
inline constexpr const char* MoneyAmount = "Money_Amount";
inline constexpr const char* BestCollectAmount = "BestCollectAmount";
inline constexpr const char* NetUpgrade = "NET_UPGRADE";
inline constexpr const char* RopeUpgrade = "ROPE_UPGRADE";
inline constexpr const char* SpeedUpgrade = "SPEED_UPGRADE";
inline constexpr const char* EnergyUpgrade = "ENERGY_UPGRADE";
inline constexpr const char* FisherUpgrade = "FISHER_UPGRADE";
inline constexpr const char* SkinIndex = "SKIN_INDEX";
inline constexpr const char* SagaMapWasIntroduced = "SagaMapWasIntroduced";
inline constexpr const char* DefaultOpeningState = "DefaultOpeningStateKey";
inline constexpr const char* DefaultInTankState = "DefaultInTankStateKey";
inline constexpr const char* EnteredFishTank = "ENTERED_FISH_TANK";
inline constexpr const char* FirstTimeRubbishPanel = "FIRST_TIME_RUBBISH_PANEL";
inline constexpr const char* IsWobbling = "IS WOBBLING";
inline constexpr const char* NextFeedTime = "NEXT_FEED_TIME";
inline constexpr const char* HappinessLevel = "HappinessLevelKey";
inline constexpr const char* NbPetAction = "NbPetActionKey";
inline constexpr const char* UpgradeLevel = "UpgradeLevelKey";
inline constexpr const char* NbPlacesVisited = "NbPlacesVisitedKey";
inline constexpr const char* SoundActive = "SoundActive";
inline constexpr const char* HapticActive = "HapticActive";
inline constexpr const char* QualityActive = "QualityActive";
// The settings beyond sound, haptics and quality: the chosen language's code (absent: the
// device's), the window filling the screen, and the assists.
inline constexpr const char* Language = "Language";
inline constexpr const char* Fullscreen = "Fullscreen";
inline constexpr const char* HoldFreePulling = "HoldFreePulling";
inline constexpr const char* LeftHanded = "LeftHanded";
inline constexpr const char* ReducedMotion = "ReducedMotion";

inline constexpr const char* BoughtSkinPrefix = "BOUGHT_SKIN_";
// Per-asset records are stored under the asset's name followed by this.
inline constexpr const char* AssetSaveKeySuffix = "SaveKey";

// "BOUGHT_SKIN_10" for skin 10: plain decimal, no padding.
inline std::string boughtSkin(int skinIndex) { return BoughtSkinPrefix + std::to_string(skinIndex); }

}  // namespace Brindle::Data::PrefsKeys
