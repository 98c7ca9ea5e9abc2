/*
 * Builds the hotspots once, in OnStart, and fades them together through one CanvasGroup. A slot's
 * place goes from world to screen to canvas units, then through the safe area to an anchored
 * position. Whether the overlay is shown lives in the store, not in a member: the edit button's
 * listener reads it, writes the opposite and displays that, and OnStart displays what is stored.
 */
#include "fishtank/InTankSelectionController.h"

#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "fishtank/BoidManager.h"
#include "fishtank/FishTank.h"
#include "fishtank/FishTankDecoration.h"
#include "fishtank/FishTankEditButton.h"
#include "fishtank/InTankSafeArea.h"
#include "fishtank/InTankSelectionButton.h"

namespace Kestrel::FishTank {

bool InTankSelectionController::DefaultOpeningState() {
  return Brindle::Gameplay::Runtime::store().getInt(c_DefaultOpeningStateKey, 1) == 1;
}

void InTankSelectionController::DefaultOpeningState(bool shown) {
  Brindle::Gameplay::Runtime::store().setInt(c_DefaultOpeningStateKey, shown ? 1 : 0);
}

void InTankSelectionController::OnCreate() {
  if (!m_CanvasGroup) m_CanvasGroup = gameObject().getComponent<sc::CanvasGroup>();
  // The event's own flag is ignored; the stored state alone decides which way to switch.
  listen(FishTankEditButton::OnEditButtonClicked, [this](bool) {
    const bool shown = !DefaultOpeningState();
    DefaultOpeningState(shown);
    Display(shown);
  });
}

// On the first frame, once the tank has made its slots and the canvas its layout.
void InTankSelectionController::OnStart() {
  const BoidManager* manager = BoidManager::Instance();
  const Kestrel::FishTank::FishTank* tank = manager ? manager->FishTank() : nullptr;
  const sc::Camera* camera = sc::Camera::findMain(world());
  auto* overlay = gameObject().getComponent<sc::RectTransform>();
  if (tank && camera && overlay) {
    const sc::Canvas* canvas = overlay->rootCanvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    for (const sc::Ref<FishTankDecoration>& ref : tank->FishTankDecorations) {
      FishTankDecoration* slot = ref.get();
      if (!slot) continue;
      const sc::Vec3 onScreen = camera->worldToScreenPoint(slot->transform().position());
      sc::GameObject* made = world().instantiate(m_ButtonPrefab, &overlay->transform());
      auto* hotspot = made ? made->getComponent<InTankSelectionButton>() : nullptr;
      auto* rect = made ? made->getComponent<sc::RectTransform>() : nullptr;
      if (!hotspot || !rect) continue;
      made->setName("TankHotspot_" + slot->gameObject().name());
      // Measured from the overlay's middle, in canvas units; then held to a fixed height above the
      // bottom bar (slots in the lower half) or below the header (upper half).
      sc::Vec2 anchored = (sc::Vec2(onScreen.x, onScreen.y) - world().input().screenSize() * 0.5f) / scale;
      // The edge must be picked before the clamp, which can turn the sign. On a screen 1920 high
      // at scale 2, a slot at height 480 gives (480 - 960) / 2 = -240, so the edge is the bottom;
      // the default limits then make y 600. Picked afterwards, 600 would mean the top edge.
      const float edge = anchored.y < 0.0f ? 0.0f : 1.0f;
      if (const InTankSafeArea* safe = m_InTankSafeArea.get()) anchored = safe->ApplyInTankSafeArea(anchored);
      rect->setAnchors({0.5f, edge}, {0.5f, edge});
      rect->setAnchoredPosition(anchored);
      hotspot->Init(*slot);
      buttons_.emplace_back(*hotspot);
    }
  }
  Display(DefaultOpeningState());
}

void InTankSelectionController::Display(bool shown) {
  sc::CanvasGroup* group = m_CanvasGroup.get();
  if (!group) return;
  // Input changes at once, before the fade, so hotspots that are fading out no longer take taps.
  group->setInteractable(shown);
  group->setBlocksRaycasts(shown);
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // An earlier fade still running would write alpha against the new one. The new fade starts from
  // its full end value, not from the alpha reached so far.
  tweens.killAllOf(*group);
  const float from = shown ? 0.0f : 1.0f;
  group->setAlpha(from);
  const sc::Ref<sc::CanvasGroup> faded(*group);
  tweens.tweenBetween<float>(*group, from, shown ? 1.0f : 0.0f, kFadeSeconds, [faded](float alpha) {
    if (sc::CanvasGroup* target = faded.get()) target->setAlpha(alpha);
  });
}

}  // namespace Kestrel::FishTank
