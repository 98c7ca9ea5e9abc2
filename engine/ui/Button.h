#pragma once
// A touchable button: a press and a release over it raise onClick. Its state tints the target
// image (the one set, else the Image on its own object), fading between the state colours in
// unscaled time.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerHandler.h"

namespace sc {

class Image;

enum class ButtonState { Normal, Highlighted, Pressed, Disabled };

struct ButtonColors {
  Color normal{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeSeconds = 0.1f;
};

class Button final : public Behaviour, public PointerHandler {
 public:
  Event<> onClick;

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  // Interactable itself and under interactable canvas groups.
  bool acceptsTouches() const override;
  ButtonState state() const;

  Image* targetImage() const;
  void setTargetImage(Image* image) { targetImage_ = image; }
  const ButtonColors& colors() const { return colors_; }
  void setColors(const ButtonColors& colors) { colors_ = colors; }

  void onPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void onPointerExit(const PointerEvent&) override { hovered_ = false; }
  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override { pressed_ = false; }
  void onPointerClick(const PointerEvent&) override;

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  Color colorFor(ButtonState state) const;

  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  Ref<Image> targetImage_;
  ButtonColors colors_;
  Color fadeFrom_ = Color::white();
  Color fadeTo_ = Color::white();
  float fadeElapsed_ = 0.0f;
};

}  // namespace sc
