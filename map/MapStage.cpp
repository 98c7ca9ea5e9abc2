/*
 * Fills a stage template with islands for a run of levels and keeps its barrier, arrow and bonus
 * slot in step with the completion records. Init comes first, since it stores the level range and
 * the map that the other methods use. RefreshStage then rereads the records and hides the bonus
 * slot, asks the map to raise it, or reports the stage as won. UnlockStage opens the islands of a
 * stage that was made locked, and the spawn methods place the boat from the last level played.
 */
#include "map/MapStage.h"

#include "core/GameController.h"
#include "core/LevelCompletionData.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "map/MapController.h"
#include "map/MapLevelIsland.h"

#include <algorithm>

namespace Brindle::Gameplay {

namespace {

// Gives null for a level without a record. The pointer reaches into the controller's list, so use
// it at once and don't keep it.
const Data::LevelCompletionData* recordOf(int levelNumber) {
  const std::vector<Data::LevelCompletionData>& records = GameController::StageLevelsCompletionData();
  const auto found = std::find_if(records.begin(), records.end(),
                                  [levelNumber](const Data::LevelCompletionData& r) { return r.levelId == levelNumber; });
  return found == records.end() ? nullptr : &*found;
}

void setShown(sc::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

// Regular slots come first and the bonus slot is last, even when it is null. If the template is
// short of places the list is shorter than count: 5 levels on 3 places give 4 entries.
std::vector<sc::Transform*> MapStage::slots(int count) const {
  std::vector<sc::Transform*> found;
  const sc::Transform* levels = _levelsParent.get();
  const int regular = std::max(count - 1, 0);
  const int available = levels ? levels->childCount() : 0;
  if (regular > available)
    sc::log::error("error: stage template \"{}\" has {} island places for the {} regular levels from level {}",
                   gameObject().name(), available, regular, startLevelId_);
  for (int i = 0; i < std::min(regular, available); ++i) found.push_back(levels->child(i));
  found.push_back(_bonusLevelParent.get());
  return found;
}

void MapStage::Init(int startLevel, int numberOfLevelsOnStage, MapController& map, bool isCurrentStage,
                    bool isAlreadyCompletedStage) {
  startLevelId_ = startLevel;
  numberOfLevelsOnStage_ = std::max(numberOfLevelsOnStage, 1);
  _map = map;
  const std::vector<sc::Transform*> places = slots(numberOfLevelsOnStage_);
  const int regularPlaces = static_cast<int>(places.size()) - 1;
  for (int i = 0; i < numberOfLevelsOnStage_; ++i) {
    const bool bonus = i == numberOfLevelsOnStage_ - 1;
    // Regular levels without a place are skipped, but the bonus level still gets its slot. With 5
    // levels and 3 places, i = 3 is dropped and i = 4 uses places[3].
    if (!bonus && i >= regularPlaces) continue;
    sc::Transform* slot = places[static_cast<std::size_t>(bonus ? regularPlaces : i)];
    const int level = startLevel + i;
    sc::GameObject* made = slot ? world().instantiate(map.IslandTemplateOf(level), slot->position(),
                                                      slot->rotation(), slot)
                                : nullptr;
    MapLevelIsland* island = made ? made->getComponent<MapLevelIsland>() : nullptr;
    if (!island) {
      sc::log::error("error: level {} has no island to show on the map", level);
      // Skipped levels leave no entry in _levelIslands, so an index there doesn't give the level;
      // IslandOf searches by number instead.
      continue;
    }
    island->BuildLabel(map.LabelLayer(), map.MapCamera());
    const Data::LevelCompletionData* record = recordOf(level);
    // Records count only for the current stage; the other stages are shown wholly won or wholly
    // unwon.
    const bool completed = isAlreadyCompletedStage || (isCurrentStage && record && record->isCompleted);
    // A tutorial level is a stage of its own, not a bonus.
    island->Init(level, isCurrentStage, completed, bonus && numberOfLevelsOnStage_ > 1);
    _levelIslands.push_back(*island);
  }
  setBarrierShown(isCurrentStage);
  setArrowShown(false);
  // The current stage's bonus island waits under the sea until its stage is refreshed.
  setBonusShown(isAlreadyCompletedStage);
}

bool MapStage::RefreshStage() {
  bool allDone = true;
  for (const sc::Ref<MapLevelIsland>& ref : _levelIslands) {
    MapLevelIsland* island = ref.get();
    if (!island) continue;
    const Data::LevelCompletionData* record = recordOf(island->LevelNumber);
    if (!record) {
      // A regular level without a record counts as not won. The bonus level never holds allDone
      // back, since it can only be played after the others.
      if (!island->IsBonusLevel) allDone = false;
      continue;
    }
    if (!island->IsBonusLevel && !record->isCompleted) allDone = false;
    if (record->isCompleted && !island->IsCompleted()) island->MarkAsCompleted();
  }
  if (!allDone) {
    setBonusShown(false);
    return false;
  }
  // A stage of 5 levels from 7 has its bonus at 11. On a tutorial stage this is the single level
  // itself, already won by now, so the stage finishes without an island emerging.
  const Data::LevelCompletionData* bonus = recordOf(startLevelId_ + numberOfLevelsOnStage_ - 1);
  bool result = false;
  if (bonus && bonus->isCompleted) {
    setBonusShown(true);
    result = true;
  } else if (MapController* map = _map.get()) {
    // Only a hidden bonus slot is raised, so refreshing again once it is up doesn't restart the
    // animation.
    if (!BonusShown()) map->PlayBonusLevelEmergingAnim(*this);
  }
  // The barrier stays until the bonus level is won too; then the arrow replaces it.
  setBarrierShown(!result);
  setArrowShown(result);
  return result;
}

void MapStage::UnlockStage() {
  for (const sc::Ref<MapLevelIsland>& island : _levelIslands)
    if (island) island->MarkAsUnlocked();
  // The bonus island is marked unlocked with the rest but its slot stays hidden until RefreshStage
  // finds the regular levels won.
  setBonusShown(false);
  setBarrierShown(true);
}

const sc::Transform* MapStage::lastPlayedSpawn() const {
  const int lastPlayed = Runtime::store().getInt(Data::PrefsKeys::LastPlayedLevel, -1);
  // On a stage of levels 7 to 11, a last played level of 5, or the default -1, stops here; 12 gets
  // past but finds no island.
  if (lastPlayed < startLevelId_) return nullptr;
  const MapLevelIsland* island = IslandOf(lastPlayed);
  return island ? island->BoatSpawnPosition.get() : nullptr;
}

sc::Vec3 MapStage::GetBoatSpawnPosition() const {
  if (const sc::Transform* spawn = lastPlayedSpawn()) return spawn->position();
  const sc::Transform* start = _levelStartPoint.get();
  if (!start) return transform().position();
  // Takes off the start point's own local height and steps back along world z: a start at (0, 1.5,
  // 40) with local height 1.5 gives (0, 0, 30).
  return start->position() - sc::Vec3(0.0f, start->localPosition().y, kWaitingDistance);
}

sc::Quat MapStage::GetBoatSpawnRotation() const {
  // Falls back in the same order as the position, so both come from the same point.
  if (const sc::Transform* spawn = lastPlayedSpawn()) return spawn->rotation();
  const sc::Transform* start = _levelStartPoint.get();
  return start ? start->rotation() : transform().rotation();
}

void MapStage::JumpToNextStage(sc::Vec3 start) {
  if (MapController* map = _map.get()) map->JumpToNextStageAnim(start);
}

// Null on a tutorial stage, whose only island isn't flagged as a bonus.
MapLevelIsland* MapStage::BonusIsland() const {
  for (const sc::Ref<MapLevelIsland>& island : _levelIslands)
    if (island && island->IsBonusLevel) return island.get();
  return nullptr;
}

MapLevelIsland* MapStage::IslandOf(int levelNumber) const {
  for (const sc::Ref<MapLevelIsland>& island : _levelIslands)
    if (island && island->LevelNumber == levelNumber) return island.get();
  return nullptr;
}

// Reads the object's own switch, so the answer holds even while a parent is inactive.
bool MapStage::ArrowShown() const { return _nextStageArrow && _nextStageArrow->activeSelf(); }
bool MapStage::BonusShown() const { return _bonusLevelParent && _bonusLevelParent->gameObject().activeSelf(); }

void MapStage::setBonusShown(bool shown) {
  if (sc::Transform* bonus = _bonusLevelParent.get()) setShown(&bonus->gameObject(), shown);
}
void MapStage::setBarrierShown(bool shown) { setShown(_barrier.get(), shown); }
void MapStage::setArrowShown(bool shown) { setShown(_nextStageArrow.get(), shown); }

}  // namespace Brindle::Gameplay
