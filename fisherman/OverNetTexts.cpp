/*
 * Runs each text as a pooled object plus a shared Floating record, which holds the world point and
 * the rise reached so far. Show takes the object, records it in shown_ and starts two tweens, one
 * for the scale and one for the rise. The tweens never move the text: OnLateUpdate projects each
 * record afresh and then lifts the notices, so a lift lasts one frame and does not add up. When
 * the rise tween completes, finish drops the record and gives the object back.
 */
#include "fisherman/OverNetTexts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Brindle::Gameplay {

namespace {

constexpr sc::Vec2 kTextSize{640.0f, 90.0f};
constexpr float kPopShare = 0.25f;
constexpr int kPrewarmed = 6;
// A notice's room around the text it stands above, in interface units.
constexpr float kNoticeGap = 6.0f;

}  // namespace

void OverNetTexts::registerTemplate(sc::World& world) {
  // Both Build and OnCreate come through here, so a second call must find the template and leave
  // it alone.
  if (world.templates().has(kTextTemplate)) return;
  world.templates().add(kTextTemplate, [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::GameObject& object = w.createObject(kTextTemplate, parent);
    sc::RectTransform& rect = sc::RectTransform::ensureOn(object);
    rect.setSizeDelta(kTextSize);
    sc::Text& text = object.addComponent<sc::Text>();
    text.setFontSize(kFontSize);
    text.setWraps(false);
    return object;
  });
}

OverNetTexts& OverNetTexts::Build(sc::World& world, sc::RectTransform& overlay) {
  registerTemplate(world);
  sc::RectTransform& layer = overlay.addChild("OverNetTexts");
  // Anchors at opposite corners with no extra size make the layer as large as the overlay.
  layer.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  layer.setSizeDelta({0.0f, 0.0f});
  return layer.gameObject().addComponent<OverNetTexts>();
}

void OverNetTexts::OnCreate() {
  registerTemplate(world());
  pool_ = std::make_unique<sc::GameObjectPool>(world(), kTextTemplate, &transform());
  pool_->prewarm(kPrewarmed);
}

void OverNetTexts::Show(const std::string& text, sc::Vec3 worldPoint, sc::Color color, float duration, Kind kind) {
  sc::GameObject* object = pool_ ? pool_->get() : nullptr;
  // Without a pool or a free object the text is dropped, and nothing is recorded or animated.
  if (!object) return;
  if (sc::Text* label = object->getComponent<sc::Text>()) {
    label->setText(text);
    label->setColor(color);
  }
  sc::Transform& shape = object->transform();
  shape.setLocalScale(sc::Vec3(0.0f));
  auto floating = std::make_shared<Floating>(Floating{object, worldPoint, 0.0f, kind});
  shown_.push_back(floating);
  // Notices are drawn after (over) every price.
  for (const std::shared_ptr<Floating>& shown : shown_)
    if (sc::GameObject* notice = shown->object.get(); notice && shown->kind == Kind::Notice)
      notice->transform().setAsLastSibling();
  // Placed and cleared at once, so that the text does not spend its first frame where the pooled
  // object last stood.
  place(*floating);
  keepNoticesClear();

  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // A reused object may still carry tweens of its former use; they must go before the new ones
  // start, or they would drive the same scale.
  tweens.killAllOf(*object);
  const float seconds = std::max(duration, 0.0f);
  tweens.scaleTo(shape, sc::Vec3(1.0f), seconds * kPopShare);
  // The update callback and the completion share the record, so it outlives its removal from
  // shown_ for as long as the tween holds it.
  tweens.tweenBetween(*object, 0.0f, 1.0f, seconds, [floating](float rise) { floating->rise = rise; })
      .onComplete([this, floating] { finish(floating); });
}

void OverNetTexts::finish(const std::shared_ptr<Floating>& floating) {
  std::erase(shown_, floating);
  sc::GameObject* live = floating->object.get();
  if (!live) return;
  if (pool_) pool_->release(*live);
}

void OverNetTexts::OnLateUpdate() {
  // An object destroyed from elsewhere leaves an empty reference, and its record goes before
  // anything is placed.
  std::erase_if(shown_, [](const std::shared_ptr<Floating>& f) { return !f->object; });
  for (const std::shared_ptr<Floating>& floating : shown_) place(*floating);
  keepNoticesClear();
}

void OverNetTexts::keepNoticesClear() {
  const sc::Canvas* canvas = sc::RectTransform::ensureOn(gameObject()).rootCanvas();
  // Positions are in screen pixels while kTextSize is in interface units, hence the canvas scale:
  // at scale 2 a text counts as 1280 by 180.
  const sc::Vec2 size = kTextSize * (canvas ? canvas->scaleFactor() : 1.0f);
  const float gap = kNoticeGap * (canvas ? canvas->scaleFactor() : 1.0f);
  std::vector<sc::Vec3> taken;  // screen points of the texts already standing
  for (const std::shared_ptr<Floating>& floating : shown_)
    if (floating->kind == Kind::Price && floating->object) taken.push_back(floating->object->transform().position());
  for (const std::shared_ptr<Floating>& floating : shown_) {
    sc::GameObject* notice = floating->object.get();
    if (floating->kind != Kind::Notice || !notice) continue;
    sc::Vec3 at = notice->transform().position();
    // Lowest first: a notice lifted over one text may then meet the next one up.
    std::sort(taken.begin(), taken.end(), [](const sc::Vec3& a, const sc::Vec3& b) { return a.y < b.y; });
    // At scale 1, with prices at heights 300 and 380 in the same column, a notice at 310 is first
    // lifted to 300 + 90 + 6 = 396, then, now too near the second price, to 476.
    for (const sc::Vec3& other : taken)
      if (std::abs(other.x - at.x) < size.x && std::abs(other.y - at.y) < size.y + gap) at.y = std::max(at.y, other.y + size.y + gap);
    notice->transform().setPosition(at);
    // A notice that has been settled becomes an obstacle for the ones shown after it.
    taken.push_back(at);
  }
}

void OverNetTexts::place(Floating& floating) {
  sc::GameObject* object = floating.object.get();
  if (!object) return;
  const sc::Vec3 point = floating.from + sc::Vec3(0.0f, floating.rise, 0.0f);
  const sc::Camera* camera = sc::Camera::findMain(world());
  // Without a camera there is nowhere on the screen to put it; behind the camera it would mirror.
  const sc::Vec3 screen = camera ? camera->worldToScreenPoint(point) : sc::Vec3(0.0f, 0.0f, -1.0f);
  if (sc::Text* label = object->getComponent<sc::Text>()) label->setEnabled(screen.z > 0.0f);
  object->transform().setPosition({screen.x, screen.y, 0.0f});
}

}  // namespace Brindle::Gameplay
