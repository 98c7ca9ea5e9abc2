#pragma once
// The strip of species at the bottom of the tank, one button per species of the catalogue: in
// order of first catch while the happiness feature is on, in catalogue order otherwise.
//
// On the first visit at level 3 a hand points at the strip, which stands still until a fish is
// tapped; that first tap stores "ENTERED_FISH_TANK", which lets the level go on.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sc {
class GameObject;
class HorizontalLayoutGroup;
class RectTransform;
class SnappingScrollView;
}  // namespace sc

namespace Kestrel::FishTank {

class FishButtonAnimation;
class FishData;
class TankFishSelectorButton;

class TankFishSelector : public sc::Behaviour {
 public:
  static constexpr int kFirstVisitLevel = 3;

  sc::Ref<sc::RectTransform> m_Container;
  float m_IconSize = 220.0f;
  float m_IconWidth = 156.0f;
  float m_FooterHeight = 280.0f;
  std::string m_FishButtonPrefab;
  sc::Ref<sc::SnappingScrollView> m_scroll;
  sc::Ref<sc::GameObject> m_TappingHandIcon;
  sc::Ref<sc::HorizontalLayoutGroup> m_HorizontalLayout;
  sc::Ref<FishButtonAnimation> m_Animation;
  std::function<int(const FishData&)> m_LevelWhereItSwims;
  std::vector<sc::Ref<TankFishSelectorButton>> m_FishButtons;

  void Init(std::vector<std::shared_ptr<FishData>> species);
  // The order the strip shows them in.
  static std::vector<std::shared_ptr<FishData>> Ordered(std::vector<std::shared_ptr<FishData>> species);
  bool IsLockedForFirstVisit() const { return firstVisit_; }

 protected:
  void OnStart() override;

 private:
  void LockForFirstVisit();
  void EndFirstVisit();

  bool firstVisit_ = false;
};

}  // namespace Kestrel::FishTank
