/*
 * Drives the happiness bar from the controller's level. OnStart builds the markers, sets their
 * state and slides the bar to the current level; after that each change event slides it again and
 * refreshes the markers on arrival. AnimateSliderTo is the common path for both, and m_SliderTween
 * holds the slide in progress so that a newer one can replace it.
 */
#include "fishtank/HappinessUIController.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "fishtank/HappinessBarState.h"
#include "fishtank/HappinessController.h"
#include "fishtank/HappyBonusManager.h"
#include "fishtank/TankSparkle.h"

namespace Kestrel::FishTank {

void HappinessUIController::OnCreate() {
  // Returning before listen leaves a switched-off bar without a subscription to happiness changes.
  if (!Brindle::Gameplay::RemoteConfigLoader::HappinessConfig.IsEnabled) {
    gameObject().setActive(false);
    return;
  }
  if (HappinessController* happiness = HappinessController::Instance())
    listen(happiness->OnHappinessValueChanged, [this](int level) {
      // The level is out of 100, so the highest, 99, stops the bar at 0.99. Refreshing the markers
      // in the completion lets a bonus light up when the bar gets there, not when the slide
      // begins.
      AnimateSliderTo(static_cast<float>(level) / 100.0f, [this] { InitMarkers(); });
    });
}

void HappinessUIController::OnStart() {
  // InitMarkers works on what CreateMarkers has put in m_BarStates, so the order matters. The
  // markers are right from the start, which is why this first slide needs no completion.
  CreateMarkers();
  InitMarkers();
  HappinessController* happiness = HappinessController::Instance();
  AnimateSliderTo(happiness ? static_cast<float>(happiness->HappinessLevel()) / 100.0f : 0.0f, {});
}

void HappinessUIController::CreateMarkers() {
  const HappyBonusManager* manager = HappyBonusManager::Instance();
  sc::RectTransform* container = m_MarkersContainer.get();
  // A filled m_BarStates means the markers exist; a second run would put another set on top.
  if (!manager || !container || !m_BarStates.empty()) return;
  const float count = static_cast<float>(manager->Bonuses().size());
  // A bar mirrored for a right-to-left language fills from its right end: so do the markers.
  const sc::Slider* slider = m_Slider.get();
  const bool fromRight = slider && slider->direction() == sc::SliderDirection::RightToLeft;
  for (std::size_t i = 0; i < manager->Bonuses().size(); ++i) {
    sc::GameObject* made = world().instantiate(m_BarStatePrefab, &container->transform());
    HappinessBarState* marker = made ? made->getComponent<HappinessBarState>() : nullptr;
    if (!marker) continue;
    if (sc::RectTransform* rect = made->getComponent<sc::RectTransform>()) {
      // Four bonuses stand at 0, 0.25, 0.5 and 0.75, matching the thresholds of HappyBonusManager;
      // from the right they stand at 1, 0.75, 0.5 and 0.25. Equal minimum and maximum anchors pin
      // the marker to that share of the container's width.
      const float share = static_cast<float>(i) / count;
      const float at = fromRight ? 1.0f - share : share;
      rect->setAnchors({at, 0.5f}, {at, 0.5f});
      rect->setAnchoredPosition({0.0f, 0.0f});
    }
    m_BarStates.emplace_back(*marker);
  }
}

void HappinessUIController::InitMarkers() {
  const HappyBonusManager* manager = HappyBonusManager::Instance();
  if (!manager) return;
  for (std::size_t i = 0; i < m_BarStates.size() && i < manager->Bonuses().size(); ++i)
    if (HappinessBarState* marker = m_BarStates[i].get()) marker->Init(manager->Bonuses()[i]);
}

void HappinessUIController::AnimateSliderTo(float value, std::function<void()> onComplete) {
  sc::Slider* slider = m_Slider.get();
  if (!slider) return;
  // Two slides at once would both write the slider. The new one starts from the value now shown,
  // so a change in mid-slide carries on without a jump.
  m_SliderTween.kill();
  if (sc::GameObject* rainbow = m_RainbowImage.get()) rainbow->setActive(true);
  sc::Ref<HappinessUIController> self(this);
  m_SliderTween = world()
                      .system<sc::TweenSystem>()
                      .tweenBetween(*this, slider->value(), value, kSlideSeconds,
                                    [self](float shown) {
                                      if (HappinessUIController* bar = self.get())
                                        if (sc::Slider* s = bar->m_Slider.get()) s->setValue(shown);
                                    })
                      .onComplete([self, onComplete] {
                        // The completion passed in may use a raw pointer to this bar, as the one
                        // from OnCreate does, so it runs after the check that the bar still
                        // exists.
                        HappinessUIController* bar = self.get();
                        if (!bar) return;
                        if (sc::GameObject* rainbow = bar->m_RainbowImage.get()) rainbow->setActive(false);
                        if (sc::GameObject* cursor = bar->m_CursorFx.get()) TankSparkle::Play(*cursor);
                        if (onComplete) onComplete();
                      });
}

}  // namespace Kestrel::FishTank
