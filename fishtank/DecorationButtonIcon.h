#pragma once
// One option in a slot's grid: its icon (tap to choose it once owned) and a buy button with its
// price or "FREE" for a video. The label reads "CHOOSE" for an owned option and "EQUIPPED" for
// the one shown.

#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

#include <memory>

namespace sc {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace sc

namespace Kestrel::FishTank {

class FishTankDecoration;
class FishTankDecorationData;

class DecorationButtonIcon : public sc::Behaviour {
 public:
  // The painted pictures' size, in pixels, and how much larger they are drawn at most.
  static constexpr float kPictureSize = 128.0f;
  static constexpr float kPictureStretch = 1.4f;
  static constexpr sc::Color kActiveColor{1.0f, 0.84f, 0.36f, 1.0f};
  static constexpr sc::Color kIdleColor{0.18f, 0.32f, 0.48f, 1.0f};
  static constexpr sc::Color kMoneyColor{0.20f, 0.68f, 0.32f, 1.0f};
  static constexpr sc::Color kVideoColor{0.55f, 0.35f, 0.85f, 1.0f};
  static constexpr sc::Color kInactiveColor{0.45f, 0.47f, 0.52f, 1.0f};

  sc::Ref<sc::Image> m_Icon;
  sc::Ref<sc::Text> m_IconGlyph;
  sc::Ref<sc::Button> m_IconButton;
  sc::Ref<sc::Button> m_BuyButton;
  sc::Ref<sc::Image> m_BuyBackground;
  sc::Ref<sc::Text> m_BuyText;
  sc::Ref<sc::Image> m_CurrencyIcon;
  sc::Ref<sc::GameObject> m_VideoIcon;
  sc::Ref<sc::Text> m_Label;
  sc::Ref<sc::Image> m_Outline;
  sc::Ref<sc::Image> m_Background;

  void Init(std::shared_ptr<FishTankDecorationData> option, FishTankDecoration& slot, int index);
  void UpdateState();

 protected:
  void OnDestroy() override;

 private:
  void ShowPrice();
  void ShowVideoPrice();
  void Choose();
  void Buy();

  std::shared_ptr<FishTankDecorationData> option_;
  sc::Ref<FishTankDecoration> slot_;
  int index_ = 0;
  bool subscribed_ = false;
  sc::Connection videoLoaded_;
};

}  // namespace Kestrel::FishTank
