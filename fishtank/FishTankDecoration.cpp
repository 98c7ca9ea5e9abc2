/*
 * Keeps a slot's shown option, its saved records and its model in step. Init loads the records and
 * picks the option, and SetCurrentDecorationAs makes the switch: it updates and saves the old and
 * new records, flushes the store and has ShowModel rebuild the model.
 */
#include "fishtank/FishTankDecoration.h"

#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenSystem.h"

namespace Kestrel::FishTank {

void FishTankDecoration::Init(const ClipPoints& nearPlane, const ClipPoints& farPlane) {
  m_NearClipPlane = nearPlane;
  m_FarClipPlane = farPlane;
  bool shown = false;
  for (std::size_t i = 0; i < m_Decorations.size(); ++i) {
    m_Decorations[i]->Load();
    // The first option marked as used wins; the loop still runs on, because the remaining options
    // need their records loaded.
    if (!shown && m_Decorations[i]->SaveInfo.IsUsed) {
      SetCurrentDecorationAs(static_cast<int>(i), false);
      shown = true;
    }
  }
  if (shown || m_Decorations.empty()) return;
  m_Decorations.front()->SaveInfo.IsUnlocked = true;
  m_Decorations.front()->Save();
  SetCurrentDecorationAs(0, false);
}

std::shared_ptr<FishTankDecorationData> FishTankDecoration::CurrentDecoration() const {
  if (m_Decorations.empty()) return nullptr;
  return m_Decorations[static_cast<std::size_t>(WrappedIndex(CurrentIndex()))];
}

int FishTankDecoration::WrappedIndex(int index) const {
  const int count = static_cast<int>(m_Decorations.size());
  if (count == 0) return 0;
  // In C++ the remainder of a negative number is not positive, hence the added count: with 4
  // options, -1 gives (-1 + 4) % 4 = 3, and 5 gives 1.
  return ((index % count) + count) % count;
}

void FishTankDecoration::SetCurrentDecorationAs(int index, bool animated) {
  if (m_Decorations.empty()) return;
  // The old option must be released before the index changes, since CurrentDecoration looks it up
  // by that index. Choosing the same option again clears its flag and then sets it back.
  if (std::shared_ptr<FishTankDecorationData> previous = CurrentDecoration()) {
    previous->SaveInfo.IsUsed = false;
    previous->Save();
  }
  CurrentIndex(WrappedIndex(index));
  FishTankDecorationData& current = *CurrentDecoration();
  current.SaveInfo.IsUsed = true;
  current.Save();
  Brindle::Gameplay::Runtime::flushStore();
  ShowModel(current);
  if (animated && popsIn_) PopIn();
}

void FishTankDecoration::ShowModel(const FishTankDecorationData& option) {
  if (sc::GameObject* shown = m_CurrentDecoration.get()) world().destroyImmediately(*shown);
  m_CurrentDecoration = nullptr;
  SetPosition();
  if (option.m_Decoration.empty()) return;
  m_CurrentDecoration = world().instantiate(option.m_Decoration, &transform());
}

void FishTankDecoration::PopIn() {
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // A pop still running from an earlier change would fight this one over the slot's scale.
  tweens.killAllOf(transform());
  transform().setLocalScale(sc::Vec3(0.0f));
  sc::SequenceHandle pop = tweens.sequence(*this);
  pop.append(tweens.scaleTo(transform(), sc::Vec3(1.6f), 0.2f));
  pop.append(tweens.scaleTo(transform(), sc::Vec3(1.0f), 0.2f));
}

}  // namespace Kestrel::FishTank
