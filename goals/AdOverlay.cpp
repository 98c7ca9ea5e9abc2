/*
 * Mirrors the ad state held by PylonSdk onto the overlay. OnUpdate polls the SDK and sets the
 * content, buttons and countdown from what it reports. The buttons only pass the player's choice
 * to the SDK, so the content is hidden when a later poll finds no ad.
 */
#include "goals/AdOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/sdk/PylonSdk.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"

#include <cmath>
#include <optional>
#include <string>

namespace Brindle::UI {

namespace {

using Kestrel::Distribution::PylonSdk;

// Accepts null, so a part that is not assigned is skipped, and calls setActive only on a real
// change, as this runs every frame.
void setShown(sc::GameObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->setActive(shown);
}

}  // namespace

void AdOverlay::OnCreate() {
  if (sc::Button* finish = finishButton.get()) listen(finish->onClick, [this] {
      if (auto* sdk = world().findSystem<PylonSdk>()) sdk->FinishAdNow();
    });
  if (sc::Button* close = closeButton.get()) listen(close->onClick, [this] {
      if (auto* sdk = world().findSystem<PylonSdk>()) sdk->CloseAdEarly();
    });
  setShown(content.get(), false);
}

void AdOverlay::OnUpdate() {
  const PylonSdk* sdk = world().findSystem<PylonSdk>();
  const std::optional<PylonSdk::AdOnScreen> ad = sdk ? sdk->AdShown() : std::nullopt;
  setShown(content.get(), ad.has_value());
  if (!ad) {
    // Forgets the last number, so a next ad starting at the same second still writes its text.
    shownSeconds_ = -1;
    return;
  }
  setShown(videoMark.get(), ad->rewarded);
  setShown(finishButton ? &finishButton->gameObject() : nullptr, ad->playerAnswers && ad->rewarded);
  setShown(closeButton ? &closeButton->gameObject() : nullptr, ad->playerAnswers);
  // Rounds up, so 4.2 seconds left reads 5 and 0.3 still reads 1.
  showCountdown(static_cast<int>(std::ceil(ad->secondsLeft)));
}

void AdOverlay::showCountdown(int seconds) {
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  if (sc::Text* text = countdown.get())
    text->setText(Kestrel::Distribution::Localization::GetTranslationWith(Kestrel::Distribution::LocKeys::AdEndsIn,
                                                                          std::to_string(seconds)));
}

}  // namespace Brindle::UI
