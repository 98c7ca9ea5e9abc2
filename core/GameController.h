#pragma once
// The one behaviour of a game scene that owns the life of a level: it builds the template list of
// the active funnel, restores the stored progress, loads, starts, restarts and changes levels, and
// keeps the level numbering. Its static events are the game's hub: every other part hears the
// level's steps (loaded, started, complete, failed, restarted) only through them.
//
// Level numbers are what the player sees (from 1, without end); the template index comes from
// CalculateLevelId: the first pass plays every template in order, later passes loop over the
// templates after the tutorial levels.
//
// The first level loads once the whole scene exists (World::afterConstruction), so every behaviour
// of the scene hears it whatever its place in the scene. A start asked for while OnLevelLoaded is
// being raised (level number 1 plays at once) waits until every listener has heard the load, so
// "loaded" always comes before "started".

#include "core/ColorsController.h"
#include "core/GeneratedLevel.h"
#include "core/LevelCompletionData.h"
#include "core/LevelData.h"
#include "core/LevelsScriptableObject.h"
#include "data/RubbishMission.h"
#include "data/RubbishMissionDataScriptableObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/ParticleEffect.h"

#include <optional>
#include <string>
#include <vector>

namespace Brindle::Gameplay {

class GameController : public sc::Behaviour {
 public:
  static constexpr int kTargetsPerLevel = 18;

  // --- the hub ---
  static inline sc::Event<int> OnLevelLoaded;  // template index (for a generated level, LoadLevel's argument)
  static inline sc::Event<> OnLevelStarted;
  static inline sc::Event<> OnLevelComplete;
  static inline sc::Event<> OnLevelFail;
  static inline sc::Event<> OnLevelRestarted;
  static inline sc::Event<> OnNetEnteredWater;
  static inline sc::Event<> OnNetPulledFrowWater;
  static inline sc::Event<> OnUIPunchScale;
  static inline sc::Event<> OnUpgradeButtonClick;
  static inline sc::Event<int> OnFishUnlocked;  // target position in the level's target list
  static inline sc::Event<> OnSavePrefsRequested;
  static inline sc::Event<int, float, bool> OnNetUpgraded;  // level, value sum, with effects
  static inline sc::Event<int, float, bool> OnRopeUpgraded;
  static inline sc::Event<int, float, bool> OnSpeedUpgraded;
  static inline sc::Event<float, float, bool> OnEnergyUpgraded;  // value sum, sum of all levels, with effects
  static inline sc::Event<int, float, bool> OnFisherUpgraded;
  static inline sc::Event<int, float, bool> OnFisherupgradeInit;
  static inline sc::Event<> OnRubbishPicked;
  static inline sc::Event<int> OnClaimRubbishMoney;  // reward
  static inline sc::Event<> OnRubbishMissionCompleted;

  // The last level number: at a level a minute that is two years of play, and it keeps every sum
  // over level numbers far from overflowing. A stored number beyond it reads as it; winning it
  // plays it again.
  static constexpr int kHighestLevel = 1'000'000;

  // --- state shared by every part, one copy for the process ---
  static inline int _currentUILevel = 1;
  static inline int _colorIndex = 0;
  static inline int RubbishAppearLevel = Data::RubbishMissionDataScriptableObject::kDefaultAppearLevel;
  static inline int NumberOfTutorialLevels = 2;
  // The name begins with a Cyrillic capital Es, as the rest of the game spells it.
  static inline std::optional<Data::RubbishMission> СurrentRubbishMission;
  static inline int currentCollectedRubbish = 0;
  // Loaded from the store on first read; see the properties below.
  static inline std::optional<std::vector<bool>> _levelFishUnlockedStatus;
  static inline std::optional<std::vector<Data::LevelCompletionData>> _stageLevelsCompletionData;
  // Template names of the active funnel, in funnel order.
  static inline std::vector<std::string> _levelSet;
  static inline sc::Ref<LevelData> _thisLevel;
  static inline bool isDuringGameplay = false;
  static inline bool LevelStarted = false;
  static inline bool LevelFinished = false;
  static inline sc::Vec3 magnetPosition{0.0f};

  static int _currentLevel() { return CalculateLevelId(_currentUILevel); }
  static int CurrentCollectedRubbish() { return currentCollectedRubbish; }
  static std::vector<bool>& LevelFishUnlockedStatus();
  static std::vector<Data::LevelCompletionData>& StageLevelsCompletionData();
  static LevelData* ThisLevel() { return _thisLevel.get(); }
  static bool IsDuringGameplay() { return isDuringGameplay; }
  static void IsDuringGameplay(bool value) { isDuringGameplay = value; }

  // A new run in the same process: every static member back to its initial value and no one
  // listening to the hub (registered with sc::StaticState).
  static void ResetStaticState();

  // --- scene layout ---
  int levelFunnelIndex = 0;
  std::string m_GeneratedLevelPrefab = "GeneratedLevel";
  sc::Ref<GeneratedLevel> m_GeneratedLevel;
  bool _TEST = false;
  int _testLevel = 0;
  std::vector<sc::Ref<sc::ParticleEffect>> _confetti;
  sc::Ref<ColorsController> _colorController;
  LevelsScriptableObject _levels;
  Data::RubbishMissionDataScriptableObject rubbishMissionData;
  bool _gameWon = false;
  int currentRubbishMissionIndex = 0;

  // --- operations ---
  void LoadPrefs();
  void SavePrefs();
  void LoadLevel(int levelIndex);
  // Raises OnLevelStarted; while OnLevelLoaded is being raised, right after that instead.
  static void StartLevel();
  void Win();
  void Fail();
  void Reset();
  void FireConfetti();
  void Restart();
  void NextLevel();
  void ChangeLevel(int uiLevelId);
  void CheckWinCondition() {}

  // Numbers below 1 count as 1. A funnel with no more templates than the tutorial levels has
  // nothing to loop over after them: its numbers then loop over the whole funnel.
  static int CalculateLevelId(int uiLevelId);
  static int CalculateLoopIterationId(int uiLevelId);
  // Rare targets of the alternative funnel are never scaled up (outside the idle-arcade variant).
  static int CalculateLoopIterationId(int uiLevelId, bool isRare);
  static std::string GetCurrentLevelUI() { return std::to_string(_currentUILevel); }

  void ListenLevelLoaded(int levelIndex) {}
  void ListenLevelStarted();
  void HandleOnFishUnlocked(int fishId);
  void ListenRubbishPickedUp();
  void ListenRubbishMissionCompleted();

  // The level object now in the scene (the generated level's root for a generated level).
  sc::GameObject* levelInstance() const { return levelInstance_.get(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void chooseFunnel();
  void buildLevelSet();
  void loadGeneratedLevel(int levelIndex);
  void destroyLevelInstance();
  int colorSchemeCount() const;
  void storeLevelFishUnlockedStatus(const std::vector<bool>& status);
  static Data::LevelCompletionData& completionRecordOf(int uiLevelId, bool completedWhenNew);
  static void raiseLevelLoaded(int levelIndex);

  // OnLevelLoaded raises under way, and whether StartLevel was asked for meanwhile.
  static inline int levelLoadedRaises_ = 0;
  static inline bool startAskedWhileLoading_ = false;

  std::vector<sc::Connection> connections_;
  sc::Ref<sc::GameObject> levelInstance_;
};

}  // namespace Brindle::Gameplay
