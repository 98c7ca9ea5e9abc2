/*
 * Keeps a hand hint over the fish that waits to be petted, for players who have completed few
 * pets. On creation it reads the stored count and, if that is low enough, subscribes to the tank's
 * events. A waiting fish places and shows the hand; the start of a hold or a change of the fish
 * hides it. Each completed pet raises the stored count.
 */
#include "ui/tutorials/HoldHandTutorial.h"

#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "fishtank/BoidManager.h"
#include "fishtank/FTInput_Hold.h"
#include "fishtank/PetFishAction.h"
#include "fishtank/boids/Boid.h"
#include "ui/widgets/HandHint.h"

namespace Brindle::UI {

namespace Keys = Brindle::Data::PrefsKeys;
using Kestrel::FishTank::BoidManager;
using Kestrel::FishTank::FTInput_Hold;
using Kestrel::FishTank::PetFishAction;

static_assert(std::string_view(HoldHandTutorial::NbPetActionKey) == Keys::NbPetAction);

int HoldHandTutorial::NbPetAction() { return Gameplay::Runtime::store().getInt(NbPetActionKey, 0); }

void HoldHandTutorial::OnCreate() {
  if (!m_Transform) m_Transform = gameObject().getComponent<sc::RectTransform>();
  // With kShownUpToPets at 1, stored counts of 0 and 1 pass and 2 returns before anything is
  // subscribed. The count is tested only here, so pets completed later decide for the next
  // instance.
  if (NbPetAction() > kShownUpToPets) return;
  armed_ = true;
  listen(FTInput_Hold::IsTriggered, [this](FTInput_Hold& hold) { IsTriggered(hold); });
  listen(PetFishAction::WhileWaitForPetStart, [this](Kestrel::FishTank::Boid& fish) { WhileWaitForPetStart(fish); });
  listen(BoidManager::OnFishConfigUpdated, [this] { FishConfigUpdated(); });
  listen(PetFishAction::OnPetCompleted, [](int) {
    sc::KeyValueStore& store = Gameplay::Runtime::store();
    store.setInt(NbPetActionKey, NbPetAction() + 1);
  });
}

void HoldHandTutorial::OnStart() { ShowHand(false); }

bool HoldHandTutorial::IsHandShown() const {
  const sc::GameObject* hand = m_FxObject.get();
  return hand && hand->activeSelf();
}

void HoldHandTutorial::WhileWaitForPetStart(Kestrel::FishTank::Boid& petBoid) {
  sc::RectTransform* rect = m_Transform.get();
  const sc::Camera* camera = sc::Camera::findMain(world());
  if (!rect || !camera) return;
  const sc::Vec3 screen = camera->worldToScreenPoint(petBoid.position);
  const sc::Canvas* canvas = rect->rootCanvas();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  rect->setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  // worldToScreenPoint gives pixels, while an anchored position is in canvas units: pixel 540 at a
  // scale factor of 1.5 becomes 360.
  rect->setAnchoredPosition(sc::Vec2(screen.x, screen.y) / scale);
  ShowHand(true);
}

void HoldHandTutorial::IsTriggered(Kestrel::FishTank::FishTankInput&) { ShowHand(false); }

void HoldHandTutorial::FishConfigUpdated() { ShowHand(false); }

void HoldHandTutorial::ShowHand(bool shown) {
  sc::GameObject* hand = m_FxObject.get();
  // Returning when nothing changes keeps repeated calls for the same waiting fish from starting
  // the gesture afresh.
  if (!hand || hand->activeSelf() == shown) return;
  // The pulling hint's press-and-hold, started afresh each time the hand comes back.
  if (HandHint* gesture = hand->getComponent<HandHint>(); gesture && shown)
    gesture->Show();
  else
    hand->setActive(shown);
}

}  // namespace Brindle::UI
