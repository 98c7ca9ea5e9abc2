/*
 * Runs a level's life from stored progress to the next load. OnCreate hooks the controller to its
 * own static events, picks a funnel, fills the template set and restores the prefs, in that order,
 * then leaves the first load for after scene construction. LoadLevel instantiates a template,
 * keeps its LevelData and raises OnLevelLoaded; Restart and ChangeLevel save, remove the old
 * instance and go through LoadLevel again. Target marks and completion records are static caches
 * filled from the store on first read, and changes to them stay in memory until SavePrefs writes
 * them.
 */
#include "core/GameController.h"

#include "core/PrefsKeys.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/storage/JsonRecord.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Brindle::Gameplay {

namespace Keys = Data::PrefsKeys;

namespace {

// C++ remainders take the sign of the dividend, so -1 % 5 is -1; adding the divisor gives 4, a
// valid index. The divisor must be positive, which is why callers check the scheme count first.
int positiveModulo(int value, int divisor) {
  const int remainder = value % divisor;
  return remainder < 0 ? remainder + divisor : remainder;
}

// One character per target, in target order: marks {true, false, true} become "101".
// LevelFishUnlockedStatus() reads the same form back.
std::string statusText(const std::vector<bool>& status) {
  std::string text;
  text.reserve(status.size());
  for (bool met : status) text.push_back(met ? '1' : '0');
  return text;
}

std::string noTargetMet() { return std::string(GameController::kTargetsPerLevel, '0'); }

}  // namespace

// ------------------------------------------------------------------ static state

std::vector<bool>& GameController::LevelFishUnlockedStatus() {
  // An empty optional means "not read yet", so resetting it makes the next call read the store
  // again. Any character other than '1' counts as not met, and the number of marks follows the
  // length of the stored text.
  if (!_levelFishUnlockedStatus) {
    const std::string text = Runtime::store().getText(Keys::LevelFishUnlockedStatus, noTargetMet());
    std::vector<bool> status;
    status.reserve(text.size());
    for (char c : text) status.push_back(c == '1');
    _levelFishUnlockedStatus = std::move(status);
  }
  return *_levelFishUnlockedStatus;
}

std::vector<Data::LevelCompletionData>& GameController::StageLevelsCompletionData() {
  if (!_stageLevelsCompletionData) {
    sc::KeyValueStore& store = Runtime::store();
    Data::StageCompletionData stored;
    const std::string text = store.getText(Keys::CurrentStageCompletionData);
    std::string error;
    // Absent text is the ordinary first start and passes silently; text that fails to parse gets a
    // warning. Both then take the fallback below.
    const bool usable = !text.empty() && sc::json_record::read(text, stored, &error);
    if (!text.empty() && !usable)
      sc::log::warn("warning: \"{}\" could not be read ({}); the completion records start afresh",
                    Keys::CurrentStageCompletionData, error);
    if (!usable) {
      // The whole value is replaced, so nothing a failed read left in it survives. The fresh list
      // holds level 1, not completed and without marks, and is stored at once so that the store
      // and the cache agree.
      stored = Data::StageCompletionData{{Data::LevelCompletionData{1, false, {}}}};
      store.setText(Keys::CurrentStageCompletionData, sc::json_record::write(stored));
    }
    _stageLevelsCompletionData = std::move(stored.stageLevelsCompletionData);
  }
  return *_stageLevelsCompletionData;
}

void GameController::ResetStaticState() {
  _currentUILevel = 1;
  _colorIndex = 0;
  RubbishAppearLevel = Data::RubbishMissionDataScriptableObject::kDefaultAppearLevel;
  NumberOfTutorialLevels = 2;
  СurrentRubbishMission.reset();
  currentCollectedRubbish = 0;
  _levelFishUnlockedStatus.reset();
  _stageLevelsCompletionData.reset();
  _levelSet.clear();
  _thisLevel.reset();
  isDuringGameplay = false;
  LevelStarted = false;
  LevelFinished = false;
  magnetPosition = sc::Vec3(0.0f);
  levelLoadedRaises_ = 0;
  startAskedWhileLoading_ = false;
  // The events are cleared in groups by argument types, since one loop can only hold pointers to
  // the same event type. An event added to the hub needs a place here too, or its listeners would
  // outlive the reset.
  for (sc::Event<>* hub : {&OnLevelStarted, &OnLevelComplete, &OnLevelFail, &OnLevelRestarted, &OnNetEnteredWater,
                           &OnNetPulledFrowWater, &OnUIPunchScale, &OnUpgradeButtonClick, &OnSavePrefsRequested,
                           &OnRubbishPicked, &OnRubbishMissionCompleted})
    hub->clear();
  OnLevelLoaded.clear();
  OnFishUnlocked.clear();
  OnClaimRubbishMoney.clear();
  for (sc::Event<int, float, bool>* upgraded : {&OnNetUpgraded, &OnRopeUpgraded, &OnSpeedUpgraded, &OnFisherUpgraded,
                                                &OnFisherupgradeInit})
    upgraded->clear();
  OnEnergyUpgraded.clear();
}

// ------------------------------------------------------------------ level numbering

int GameController::CalculateLevelId(int uiLevelId) {
  // With n = 10 templates and t = 2 tutorial levels, numbers 1 to 10 give 0 to 9. Number 11 gives
  // 2 + 0 % 8 = 2, 18 gives 2 + 7 = 9, and 19 is back at 2. The checks for n == 0 and n <= t must
  // come before the last line, which would otherwise divide by zero or by a negative length.
  const int n = static_cast<int>(_levelSet.size());
  const int t = NumberOfTutorialLevels;
  const int u = std::max(uiLevelId, 1);
  if (n == 0) return 0;
  if (u <= n) return u - 1;
  if (n <= t) return (u - 1) % n;
  return t + (u - n - 1) % (n - t);
}

// Counts the passes over the funnel, with the same branches as CalculateLevelId so that both
// change at the same number. For n = 10 and t = 2, levels 1 to 10 are pass 0, 11 to 18 pass 1 and
// 19 starts pass 2. When n <= t the whole funnel repeats: with n = 2, level 3 is in pass 2 / 2 =
// 1.
int GameController::CalculateLoopIterationId(int uiLevelId) {
  const int n = static_cast<int>(_levelSet.size());
  const int t = NumberOfTutorialLevels;
  const int u = std::max(uiLevelId, 1);
  if (n == 0 || u <= n) return 0;
  if (n <= t) return (u - 1) / n;
  return (u - n - 1) / (n - t) + 1;
}

int GameController::CalculateLoopIterationId(int uiLevelId, bool isRare) {
  // Apart from isRare, this is the condition under which chooseFunnel picks funnel 1, before
  // dynamic control is considered.
  if (RemoteConfigLoader::AltFunnelConfig.IsEnabled && isRare && !RemoteConfigLoader::IdleArcadeConfig.IsEnabled)
    return 0;
  return CalculateLoopIterationId(uiLevelId);
}

// ------------------------------------------------------------------ life of the controller

void GameController::OnCreate() {
  world().setTargetFrameRate(60);
  RubbishAppearLevel = rubbishMissionData.RubbishAppearLevel();
  // The handlers capture a bare this while the events are static and outlive the controller, so
  // each connection is kept for OnDestroy to cut.
  connections_.push_back(OnLevelComplete.subscribe([this] { Win(); }));
  connections_.push_back(OnLevelFail.subscribe([this] { Fail(); }));
  connections_.push_back(OnLevelLoaded.subscribe([this](int index) { ListenLevelLoaded(index); }));
  connections_.push_back(OnLevelStarted.subscribe([this] { ListenLevelStarted(); }));
  connections_.push_back(OnFishUnlocked.subscribe([this](int fishId) { HandleOnFishUnlocked(fishId); }));
  connections_.push_back(OnRubbishPicked.subscribe([this] { ListenRubbishPickedUp(); }));
  connections_.push_back(OnRubbishMissionCompleted.subscribe([this] { ListenRubbishMissionCompleted(); }));
  connections_.push_back(OnSavePrefsRequested.subscribe([this] { SavePrefs(); }));
  // chooseFunnel sets the index buildLevelSet reads, and the deferred load below needs both the
  // template set and the restored level number to find its template.
  chooseFunnel();
  buildLevelSet();
  LoadPrefs();
  // The completion records are read with the rest of the progress, so a first start stores them.
  StageLevelsCompletionData();
  // The callback holds a Ref rather than this, so a controller that is gone by then is skipped.
  // The level index is worked out when the callback runs, not here.
  sc::Ref<GameController> self(this);
  world().afterConstruction([self] {
    if (GameController* controller = self.get()) controller->LoadLevel(_currentLevel());
  });
}

void GameController::OnDestroy() {
  for (sc::Connection& connection : connections_) connection.disconnect();
  connections_.clear();
}

void GameController::OnUpdate() {
  if (!RemoteConfigLoader::IdleArcadeConfig.IsEnabled) return;
  // In the idle arcade a press starts the level; the two flags keep later presses from starting it
  // again while it runs or after it has ended.
  if (!LevelStarted && !LevelFinished && world().input().pointerPressed()) StartLevel();
}

// Later assignments win: dynamic control takes funnel 2 even when the alternative funnel is
// enabled as well.
void GameController::chooseFunnel() {
  levelFunnelIndex = 0;
  if (RemoteConfigLoader::AltFunnelConfig.IsEnabled && !RemoteConfigLoader::IdleArcadeConfig.IsEnabled)
    levelFunnelIndex = 1;
  if (RemoteConfigLoader::DynamicControlConfig.IsEnabled) levelFunnelIndex = 2;
}

void GameController::buildLevelSet() {
  _levelSet.clear();
  // Leaves the set empty when the funnel is missing. CalculateLevelId then returns 0, which
  // LoadLevel rejects as out of range instead of indexing an empty list.
  if (levelFunnelIndex >= static_cast<int>(_levels.levels.size())) {
    sc::log::error("error: the level catalogue has no funnel {}; no level can be played", levelFunnelIndex);
    return;
  }
  _levelSet = _levels.levels[static_cast<std::size_t>(levelFunnelIndex)].levelSet;
}

// ------------------------------------------------------------------ stored progress

void GameController::LoadPrefs() {
  sc::KeyValueStore& store = Runtime::store();

  // A stored value that cannot be a level number (or colour index) counts as absent.
  const bool levelStored = store.hasKey(Keys::LevelUiNo);
  // The fallback 0 is not a level number, and hasKey tells a missing key, which is normal on a
  // first start, from a bad stored value, which is warned about. Either way the level already in
  // memory is kept and written back.
  const int storedLevel = store.getInt(Keys::LevelUiNo, 0);
  if (levelStored && storedLevel >= 1) {
    _currentUILevel = std::min(storedLevel, kHighestLevel);
    if (storedLevel > kHighestLevel)
      sc::log::warn("warning: \"{}\" = {} is beyond the last level; level {} is played", Keys::LevelUiNo, storedLevel,
                    kHighestLevel);
  } else {
    if (levelStored)
      sc::log::warn("warning: \"{}\" holds no level number; level {} is played", Keys::LevelUiNo, _currentUILevel);
    store.setInt(Keys::LevelUiNo, _currentUILevel);
  }

  const bool colorStored = store.hasKey(Keys::ColorIndex);
  const int storedColor = store.getInt(Keys::ColorIndex, 0);
  if (colorStored && storedColor >= 0) {
    // No upper bound is applied here; Restart reduces the index by the scheme count before using
    // it.
    _colorIndex = storedColor;
  } else {
    if (colorStored)
      sc::log::warn("warning: \"{}\" holds no colour index; {} is used", Keys::ColorIndex, _colorIndex);
    store.setInt(Keys::ColorIndex, _colorIndex);
  }

  const std::vector<Data::RubbishMission>& missions = rubbishMissionData.RubbishMissions();
  currentRubbishMissionIndex = 0;
  if (store.hasKey(Keys::MissionIndex) && !missions.empty()) {
    const int stored = store.getInt(Keys::MissionIndex, 0);
    // The list may be shorter than when the index was stored: with 3 missions, a stored 7 becomes
    // 2. The empty list is excluded above because clamp needs a lower bound no greater than the
    // upper one.
    currentRubbishMissionIndex = std::clamp(stored, 0, static_cast<int>(missions.size()) - 1);
    if (currentRubbishMissionIndex != stored)
      sc::log::warn("warning: \"{}\" = {} is outside the {} missions; mission {} is played", Keys::MissionIndex, stored,
                    missions.size(), currentRubbishMissionIndex);
  }
  if (missions.empty()) {
    СurrentRubbishMission.reset();
  } else {
    СurrentRubbishMission = missions[static_cast<std::size_t>(currentRubbishMissionIndex)];
  }

  currentCollectedRubbish = std::max(store.getInt(Keys::CollectedRubbish, 0), 0);
}

void GameController::SavePrefs() {
  sc::KeyValueStore& store = Runtime::store();
  store.setInt(Keys::LevelUiNo, _currentUILevel);
  store.setInt(Keys::ColorIndex, _colorIndex);
  store.setInt(Keys::MissionIndex, currentRubbishMissionIndex);
  store.setInt(Keys::CollectedRubbish, currentCollectedRubbish);
  const std::vector<bool>& status = LevelFishUnlockedStatus();
  store.setText(Keys::LevelFishUnlockedStatus, statusText(status));
  // This may append a record for the current level, so it has to come before the list is
  // serialised on the next line.
  completionRecordOf(_currentUILevel, false).fishUnlockedStatus = status;
  store.setText(Keys::CurrentStageCompletionData,
                sc::json_record::write(Data::StageCompletionData{StageLevelsCompletionData()}));
}

// Finds the record of a level or appends one; completedWhenNew matters only for an appended
// record. The reference points into the cached vector, so a later append can invalidate it: use it
// at once and don't keep it.
Data::LevelCompletionData& GameController::completionRecordOf(int uiLevelId, bool completedWhenNew) {
  std::vector<Data::LevelCompletionData>& records = StageLevelsCompletionData();
  auto found = std::find_if(records.begin(), records.end(),
                            [uiLevelId](const Data::LevelCompletionData& r) { return r.levelId == uiLevelId; });
  if (found != records.end()) return *found;
  records.push_back({uiLevelId, completedWhenNew, {}});
  return records.back();
}

// ------------------------------------------------------------------ levels

void GameController::LoadLevel(int levelIndex) {
  if (RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled) {
    loadGeneratedLevel(levelIndex);
    return;
  }
  sc::log::info("level index = {}", levelIndex);
  int index = levelIndex;
  if (_TEST) {
    sc::log::info("TEST MODE ON");
    // Test mode replaces the index before the range check, and listeners of OnLevelLoaded receive
    // the replacement too.
    index = _testLevel;
  }
  if (index < 0 || index >= static_cast<int>(_levelSet.size())) {
    sc::log::error("error: the funnel has no template {} (it holds {})", index, _levelSet.size());
    return;
  }
  sc::GameObject* level = world().instantiate(_levelSet[static_cast<std::size_t>(index)], sc::Vec3(0.0f),
                                              sc::identityRotation());
  if (!level) return;
  levelInstance_ = level;
  _thisLevel = level->getComponent<LevelData>();
  // A template without LevelData is logged but still announced, so listeners must expect
  // ThisLevel() to be null.
  if (!_thisLevel) sc::log::error("error: the level template \"{}\" carries no LevelData", level->name());
  raiseLevelLoaded(index);
}

void GameController::loadGeneratedLevel(int levelIndex) {
  sc::GameObject* generated = world().instantiate(m_GeneratedLevelPrefab);
  if (!generated) return;
  // Kept before the component check, so that destroyLevelInstance can remove the object even when
  // it carries no GeneratedLevel and the load stops here.
  levelInstance_ = generated;
  m_GeneratedLevel = generated->getComponent<GeneratedLevel>();
  if (!m_GeneratedLevel) {
    sc::log::error("error: the template \"{}\" carries no GeneratedLevel", m_GeneratedLevelPrefab);
    return;
  }
  m_GeneratedLevel->Init(levelIndex);
  sc::GameObject* flockPath = m_GeneratedLevel->FlockPath();
  _thisLevel = flockPath ? flockPath->getComponent<LevelData>() : nullptr;
  raiseLevelLoaded(levelIndex);
}

void GameController::raiseLevelLoaded(int levelIndex) {
  // A counter rather than a flag, because a listener may load another level while the first raise
  // is under way. The held-back start runs when the outermost raise ends, and exchange clears the
  // request first so that it is served once.
  ++levelLoadedRaises_;
  OnLevelLoaded.raise(levelIndex);
  --levelLoadedRaises_;
  if (levelLoadedRaises_ == 0 && std::exchange(startAskedWhileLoading_, false)) StartLevel();
}

// All three references are dropped together, so after a load that fails ThisLevel() gives null
// rather than the old level.
void GameController::destroyLevelInstance() {
  if (sc::GameObject* level = levelInstance_.get()) {
    level->setActive(false);
    world().destroy(*level);
  }
  levelInstance_.reset();
  m_GeneratedLevel.reset();
  _thisLevel.reset();
}

void GameController::StartLevel() {
  if (levelLoadedRaises_ > 0) {
    // Several requests during one load collapse into a single start.
    startAskedWhileLoading_ = true;
    return;
  }
  Runtime::store().setInt(Keys::LastPlayedLevel, _currentUILevel);
  Runtime::flushStore();
  // Listeners run while LevelStarted is still false; IsDuringGameplay() turns true during the
  // raise, through the controller's own ListenLevelStarted.
  OnLevelStarted.raise();
  LevelStarted = true;
}

void GameController::ListenLevelStarted() { IsDuringGameplay(true); }

void GameController::Win() {
  FireConfetti();
  _gameWon = true;
  IsDuringGameplay(false);
  LevelFinished = true;
}

void GameController::Fail() {
  IsDuringGameplay(false);
  LevelFinished = true;
}

void GameController::Reset() {
  _gameWon = false;
  IsDuringGameplay(false);
}

void GameController::FireConfetti() {
  for (const sc::Ref<sc::ParticleEffect>& confetti : _confetti)
    if (confetti) confetti->play();
}

int GameController::colorSchemeCount() const {
  return _colorController ? _colorController->schemeCount() : 0;
}

void GameController::Restart() {
  // Raised while the old level still exists and before SavePrefs, so progress that listeners
  // change here is included in the save.
  OnLevelRestarted.raise();
  if (const int schemes = colorSchemeCount(); schemes > 0)
    _colorIndex = positiveModulo(positiveModulo(_colorIndex, schemes) + 1, schemes);
  SavePrefs();
  Reset();
  destroyLevelInstance();
  // Cleared before LoadLevel, since a start held back during the load runs inside that call and
  // sets LevelStarted again.
  LevelStarted = false;
  LevelFinished = false;
  LoadLevel(_currentLevel());
}

void GameController::NextLevel() {
  completionRecordOf(_currentUILevel, true).isCompleted = true;
  // Taking the minimum before adding keeps the result within kHighestLevel: at 1,000,000 it is
  // 999,999 + 1, the same level again.
  ChangeLevel(std::min(_currentUILevel, kHighestLevel - 1) + 1);
}

void GameController::ChangeLevel(int uiLevelId) {
  Reset();
  destroyLevelInstance();
  _currentUILevel = std::clamp(uiLevelId, 1, kHighestLevel);
  // The scheme follows the level number here, whatever restarts did to it: with 5 schemes, level 7
  // gets 6 % 5 = 1.
  if (const int schemes = colorSchemeCount(); schemes > 0) _colorIndex = positiveModulo(_currentUILevel - 1, schemes);
  sc::log::info("_currentLevel = {}", _currentLevel());
  _levelFishUnlockedStatus.reset();
  // The cache was just dropped and SavePrefs refills it from the store. Without this write it
  // would read the previous level's marks and record them for the new level.
  Runtime::store().setText(Keys::LevelFishUnlockedStatus, noTargetMet());
  SavePrefs();
  LoadLevel(_currentLevel());
}

// ------------------------------------------------------------------ own listeners

void GameController::HandleOnFishUnlocked(int fishId) {
  std::vector<bool>& status = LevelFishUnlockedStatus();
  // The limit is the number of marks read from the store, not kTargetsPerLevel, so a shorter
  // stored text accepts fewer positions.
  if (fishId < 0 || fishId >= static_cast<int>(status.size())) {
    sc::log::warn("warning: target {} is outside the {} targets a level keeps", fishId, status.size());
    return;
  }
  status[static_cast<std::size_t>(fishId)] = true;
}

void GameController::ListenRubbishPickedUp() {
  // Stops at the largest int, as going past it would be undefined behaviour.
  if (currentCollectedRubbish < std::numeric_limits<int>::max()) ++currentCollectedRubbish;
}

void GameController::ListenRubbishMissionCompleted() {
  const std::vector<Data::RubbishMission>& missions = rubbishMissionData.RubbishMissions();
  currentCollectedRubbish = 0;
  if (!missions.empty()) {
    // Wraps to the first mission after the last: with 3 missions, index 2 is followed by 0.
    currentRubbishMissionIndex = (currentRubbishMissionIndex + 1) % static_cast<int>(missions.size());
    СurrentRubbishMission = missions[static_cast<std::size_t>(currentRubbishMissionIndex)];
  }
  sc::KeyValueStore& store = Runtime::store();
  // The mission index and the count are stored together and at once, without waiting for
  // SavePrefs, so the new mission is not paired with the old count.
  store.setInt(Keys::MissionIndex, currentRubbishMissionIndex);
  store.setInt(Keys::CollectedRubbish, currentCollectedRubbish);
}

// Back as a new process finds them (sc::StaticState).
namespace {
// The constant exists only so that the registration runs as its initialiser.
[[maybe_unused]] const bool kGameControllerStaticsOwned = sc::StaticState::registerReset("GameController", &GameController::ResetStaticState);
}  // namespace

}  // namespace Brindle::Gameplay
