#pragma once
// One stage of the saga map, made from a stage template: a row of island slots for its regular
// levels, the bonus island's slot, the barrier that fences the stage while it is being played,
// the arrow to the next stage, and the points where it joins the stages before and after it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

#include <vector>

namespace sc {
class GameObject;
class Transform;
}  // namespace sc

namespace Brindle::Gameplay {

class MapController;
class MapLevelIsland;
struct LevelCompletionLookup;

class MapStage : public sc::Behaviour {
 public:
  // Behind the start point, where a boat waits before the first level of the stage is played.
  static constexpr float kWaitingDistance = 10.0f;

  sc::Ref<sc::Transform> _levelsParent;
  sc::Ref<sc::Transform> _bonusLevelParent;
  sc::Ref<sc::GameObject> _barrier;
  sc::Ref<sc::GameObject> _nextStageArrow;
  sc::Ref<sc::Transform> _levelStartPoint;
  sc::Ref<sc::Transform> _levelEndPoint;
  std::vector<sc::Ref<MapLevelIsland>> _levelIslands;
  sc::Ref<MapController> _map;

  int StartLevelId() const { return startLevelId_; }
  int NumberOfLevelsOnStage() const { return numberOfLevelsOnStage_; }

  void Init(int startLevel, int numberOfLevelsOnStage, MapController& map, bool isCurrentStage,
            bool isAlreadyCompletedStage);
  // True once every level of the stage, the bonus level too, is won.
  bool RefreshStage();
  void UnlockStage();
  sc::Vec3 GetBoatSpawnPosition() const;
  // The way the spawn point faces; the boat is turned about from it.
  sc::Quat GetBoatSpawnRotation() const;
  void JumpToNextStage(sc::Vec3 start);

  MapLevelIsland* BonusIsland() const;
  // The island of that level on this stage, or null.
  MapLevelIsland* IslandOf(int levelNumber) const;
  bool ArrowShown() const;
  bool BonusShown() const;

 private:
  std::vector<sc::Transform*> slots(int count) const;
  // The island the boat waits by: that of the level last played, when it is on this stage.
  const sc::Transform* lastPlayedSpawn() const;
  void setBonusShown(bool shown);
  void setBarrierShown(bool shown);
  void setArrowShown(bool shown);

  int startLevelId_ = 1;
  int numberOfLevelsOnStage_ = 1;
};

}  // namespace Brindle::Gameplay
