#pragma once
// One island of the saga map, made from its level's own island template: the island's looks
// (visualsParent), the point its name tag hangs from (uiParent), the zone a boat sails into to
// start the level, and where a boat waits after playing it. The tag shows "Level N" or "Bonus
// Level", a padlock off the current stage, or a tick once the level is won.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class Camera;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace sc

namespace Brindle::Gameplay {

class MapLevelIsland : public sc::Behaviour {
 public:
  sc::Ref<sc::Transform> visualsParent;
  sc::Ref<sc::Transform> uiParent;
  sc::Ref<sc::Transform> zone;
  sc::Ref<sc::Transform> BoatSpawnPosition;
  sc::Ref<sc::GameObject> _completedIcon;
  sc::Ref<sc::GameObject> _lockedIcon;
  sc::Ref<sc::Text> _levelText;
  int LevelNumber = 0;
  bool IsBonusLevel = false;

  bool IsCompleted() const { return isCompleted_; }
  // A padlocked island (off the current stage) starts nothing.
  bool IsLocked() const { return isLocked_; }

  // Puts the island's name tag on the map's canvas, drawn as seen through camera. Call once,
  // before Init.
  void BuildLabel(sc::RectTransform& labels, sc::Camera* camera);
  void Init(int levelNumber, bool isOnCurrentStage, bool isCompleted, bool isBonusLevel);
  void MarkAsCompleted();
  void MarkAsUnlocked();
  // The tag lives on the map's canvas: whoever removes the island removes its tag first.
  void DestroyLabel();

 protected:
  void OnCreate() override;

 private:
  void show(bool locked, bool completed, bool text);
  void writeText();

  bool isCompleted_ = false;
  bool isLocked_ = false;
  sc::Ref<sc::GameObject> label_;
};

}  // namespace Brindle::Gameplay
