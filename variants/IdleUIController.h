#pragma once
// The idle-arcade variant's own interface: the upgrade panel stays closed until the fisherman
// stands at the upgrade table, and a hint of the joystick's drag shows over the yard until the
// level starts.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace sc {
class GameObject;
class Transform;
}  // namespace sc

namespace Brindle::IdleArcade {

class IdleUIController : public sc::Behaviour {
 public:
  static inline sc::Event<> OnShowUpgradeRequested;
  static inline sc::Event<> OnHideUpgradeRequested;

  // --- scene layout ---
  sc::Ref<sc::Transform> _upgradeUIController;  // the upgrade panel
  sc::Ref<sc::GameObject> loopTutorial;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void setUpgradePanelScale(float scale);
  void setHintShown(bool shown);
};

}  // namespace Brindle::IdleArcade
