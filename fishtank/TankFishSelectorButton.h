#pragma once
// One species in the tank's strip. A caught species is thrown in or taken back by a tap (unless
// the tank is full, when the capacity page opens instead); a species not yet caught is a black
// silhouette with a question mark and the level where it swims.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

#include <functional>
#include <memory>
#include <string>

namespace sc {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace sc

namespace Kestrel::FishTank {

class FishButtonAnimation;
class FishData;

class TankFishSelectorButton : public sc::Behaviour {
 public:
  static constexpr sc::Color m_OutlineActiveColor{1.0f, 0.84f, 0.36f, 1.0f};
  static constexpr sc::Color m_OutlineIdleColor{0.18f, 0.32f, 0.48f, 1.0f};

  std::shared_ptr<FishData> m_Data;
  sc::Ref<sc::Image> m_FishIcon;
  sc::Ref<sc::Image> m_Outline;
  sc::Ref<sc::Image> m_TickImg;
  sc::Ref<sc::Text> m_QuestionMark;
  sc::Ref<sc::Button> m_Button;
  sc::Ref<sc::Text> m_FooterText;
  sc::Ref<sc::RectTransform> m_FooterTransform;
  sc::Ref<FishButtonAnimation> m_3DAnimation;
  // Under a species not yet caught: the first level where it swims (0: none known).
  std::function<int(const FishData&)> m_LevelWhereItSwims;

  // Heard once per tap, before the tap is handled (the first-visit hint listens).
  sc::Event<> onTapped;

  void Init(std::shared_ptr<FishData> species);
  // The name of the tappable part: "TankFishButton_<species>".
  static std::string ButtonName(const FishData& species);
  void UpdateState(const FishData& species);
  // Throws the species in or takes it back, or opens the capacity page when the tank is full.
  void SwitchFishState();
  // The in/out change itself: saved, shown, animated, announced.
  void Switch();

 private:
  void Bump();
};

}  // namespace Kestrel::FishTank
