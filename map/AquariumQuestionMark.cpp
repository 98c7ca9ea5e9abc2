/*
 * Creates a text label under a page and moves it each late update to the screen point where the
 * camera sees this object. The label is a separate object, so enabling, disabling and destroying
 * this one are passed on to it by hand.
 */
#include "map/AquariumQuestionMark.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Brindle::Gameplay {

namespace {
constexpr sc::Color kMarkColor{1.0f, 0.88f, 0.35f, 1.0f};
}

void AquariumQuestionMark::Bind(sc::RectTransform& page, sc::Camera& camera) {
  camera_ = camera;
  sc::RectTransform& element = page.addChild("QuestionMark");
  element.setSizeDelta({140.0f, 160.0f});
  sc::Text& text = element.gameObject().addComponent<sc::Text>();
  text.setText("?");
  text.setFontSize(kFontSize);
  text.setAlignment(sc::UiAlignment::Center);
  text.setColor(kMarkColor);
  label_ = text;
  // Enabling may have happened before the label existed, so its shown state is copied here.
  setLabelShown(isActiveAndEnabled());
  follow();
}

void AquariumQuestionMark::OnLateUpdate() { follow(); }

void AquariumQuestionMark::OnEnable() { setLabelShown(true); }

void AquariumQuestionMark::OnDisable() { setLabelShown(false); }

void AquariumQuestionMark::OnDestroy() {
  if (sc::Text* text = label_.get()) world().destroy(text->gameObject());
}

void AquariumQuestionMark::follow() {
  sc::Text* text = label_.get();
  const sc::Camera* camera = camera_.get();
  // Before Bind, or once the label or camera is gone, there is nothing to place.
  if (!text || !camera) return;
  const sc::Vec3 screen = camera->worldToScreenPoint(transform().position());
  text->transform().setPosition({screen.x, screen.y, 0.0f});
}

void AquariumQuestionMark::setLabelShown(bool shown) {
  if (sc::Text* text = label_.get()) text->gameObject().setActive(shown);
}

}  // namespace Brindle::Gameplay
