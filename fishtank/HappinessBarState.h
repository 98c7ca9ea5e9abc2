#pragma once
// One bonus's marker on the happiness bar: its icon and colours show whether the happiness has
// unlocked it, and it bumps with a sparkle when that changes.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace sc {
class GameObject;
class Image;
class Text;
}  // namespace sc

namespace Kestrel::FishTank {

class FishTankBonusConfigData;

class HappinessBarState : public sc::Behaviour {
 public:
  sc::Ref<sc::Image> m_Icon;
  sc::Ref<sc::Image> m_Background;
  // The bonus's glyph, drawn in place of a missing icon.
  sc::Ref<sc::Text> m_Glyph;
  sc::Ref<sc::GameObject> m_UnlockFx;
  std::shared_ptr<FishTankBonusConfigData> m_Bonus;
  bool m_IsUnlocked = false;

  void Init(std::shared_ptr<FishTankBonusConfigData> bonus);

 private:
  void Bump();
};

}  // namespace Kestrel::FishTank
