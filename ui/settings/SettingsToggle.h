#pragma once
// A setting that is on or off, stored as 1 or 0 under its key (the default when nothing is stored
// yet), drawn as a switch: a track that is green when on, with its knob at the end side. A press
// flips it, stores it and applies it; what applying does is the derived toggle's.

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "ui/settings/SettingsControl.h"

#include <string>

namespace sc {
class Button;
class Image;
class RectTransform;
}  // namespace sc

namespace Kestrel::Visual::UI {

class SettingsToggle : public SettingsControl {
 public:
  static constexpr sc::Color kOnColor{0.30f, 0.78f, 0.40f, 1.0f};
  static constexpr sc::Color kOffColor{0.45f, 0.50f, 0.56f, 1.0f};

  std::string key;
  bool defaultValue = true;
  sc::Ref<sc::Button> button;
  sc::Ref<sc::Image> track;
  sc::Ref<sc::RectTransform> knob;

  void Refresh() override;
  void OnButtonClicked(bool isSelected);
  bool IsSelected() const { return isSelected_; }

 protected:
  void OnCreate() override;
  virtual void Apply(bool isActive) = 0;

 private:
  void show();

  bool isSelected_ = false;
};

}  // namespace Kestrel::Visual::UI
