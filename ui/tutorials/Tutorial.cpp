/*
 * Runs the aiming demonstration as a coroutine that moves a sprite through the level. Build wires
 * up an inactive object and then activates it; OnCreate hides the hand, works out the raised
 * target and starts the routine. The routine waits, shows the hand and repeats the sweep while
 * _isTutorial holds. OnUpdate watches for the first press, which ends the demonstration.
 */
#include "ui/tutorials/Tutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindle::UI {

namespace {

// Per frame, not per second.
constexpr float kStepPerFrame = 0.02f;
constexpr float kSweepLength = 6.0f;
constexpr float kSweepEndsAt = 0.25f;
constexpr sc::Vec2 kHandSize{1.8f, 1.8f};

}  // namespace

Tutorial& Tutorial::Build(sc::Transform& parent, sc::Vec3 prop, sc::Vec3 hole) {
  sc::World& world = parent.world();
  sc::GameObject& root = world.createObject("LevelTutorial", &parent);
  // Filled in before it wakes: its creation reads the points.
  root.setActive(false);
  Tutorial& tutorial = root.addComponent<Tutorial>();
  sc::GameObject& start = world.createObject("TutorialProp", &root.transform());
  start.transform().setPosition(prop);
  sc::GameObject& target = world.createObject("TutorialHole", &root.transform());
  target.transform().setPosition(hole);
  sc::GameObject& hand = world.createObject("TutorialHand", &root.transform());
  sc::SpriteRenderer& picture = hand.addComponent<sc::SpriteRenderer>(std::string(kHandSprite));
  picture.setSize(kHandSize);
  picture.setSortingOrder(30);
  tutorial._prop = start.transform();
  tutorial._hole = target.transform();
  tutorial._hand = hand.transform();
  root.setActive(true);
  return tutorial;
}

bool Tutorial::IsHandShown() const {
  const sc::Transform* hand = _hand.get();
  return hand && hand->gameObject().activeInHierarchy();
}

void Tutorial::OnCreate() {
  sc::Transform* hand = _hand.get();
  if (hand) {
    if (const sc::Camera* camera = sc::Camera::findMain(world())) hand->setRotation(camera->transform().rotation());
    hand->gameObject().setActive(false);
  }
  if (const sc::Transform* hole = _hole.get()) _targetPosition = hole->position() + sc::Vec3(0.0f, kRaiseOverHole, 0.0f);
  demonstration_ = startRoutine(ShowTutorial(_prop));
}

sc::Routine Tutorial::ShowTutorial(sc::Ref<sc::Transform> prop) {
  co_await sc::waitSeconds(kFirstShowSeconds);
  // The references are looked up only after the wait, because hand or prop may be gone by then.
  sc::Transform* hand = _hand.get();
  const sc::Transform* from = prop.get();
  if (!hand || !from) co_return;
  const sc::Vec3 start = from->position() + sc::Vec3(0.0f, kRaiseOverProp, 0.0f);
  hand->setPosition(start);
  hand->gameObject().setActive(true);
  while (_isTutorial) {
    float t = 0.0f;
    // The sweep ends when t reaches 0.25 * 6 = 1.5. The share of the remaining way grows from 0.02
    // / 6, about 0.0033, to 0.25, which leaves less than a ten-thousandth of the way at the end.
    while (t / kSweepLength < kSweepEndsAt) {
      t += kStepPerFrame;
      if (sc::Transform* moving = _hand.get())
        moving->setPosition(sc::lerp(moving->position(), _targetPosition, sc::clamp01(t / kSweepLength)));
      co_await sc::nextFrame();
    }
    if (sc::Transform* moving = _hand.get()) moving->setPosition(start);
  }
}

void Tutorial::OnUpdate() {
  if (!_isTutorial || !world().input().pointerPressed()) return;
  _isTutorial = false;
  // The routine stops before its hand is destroyed. Only the hand goes: the component stays with
  // _isTutorial false, which lets showLevelTutorial build another. A press during the first wait
  // ends it too, and the hand is then never seen.
  demonstration_.stop();
  if (sc::Transform* hand = _hand.get()) world().destroy(hand->gameObject());
}

}  // namespace Brindle::UI
