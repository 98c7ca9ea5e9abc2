/*
 * Keeps one target skin and turns the displayed level into a slider value and a percentage. A
 * level load picks the target if none is held; closing the aquarium or the saga map shows the
 * panel and, when the slider differs from the progress due, starts a tween through SetProgress. A
 * tween to the full bar raises OnSkinUnlocked as it starts and moves on to the next skin as it
 * completes. The handle fill_ holds the current tween, which each new fill replaces.
 */
#include "ui/skins/SkinUnlockProgressPanelController.h"

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ScreenEvents.h"

#include <cmath>
#include <string>

namespace Brindle::UI {

using Gameplay::GameController;

void SkinUnlockProgressPanelController::OnCreate() {
  setShown(false);
  if (!Gameplay::RemoteConfigLoader::ShopConfig.IsEnabled) return;
  listen(GameController::OnLevelLoaded, [this](int) { ListenLevelLoaded(); });
  listen(ScreenEvents::OnHideAquarium, [this] { ListenHideAquarium(); });
  listen(GameController::OnLevelStarted, [this] { setShown(false); });
  // Over the saga map the bar would cover its islands; it comes back with the screen after it.
  listen(ScreenEvents::OnShowSagaMap, [this] { setShown(false); });
  listen(ScreenEvents::OnHideSagaMap, [this] { ListenHideAquarium(); });
}

void SkinUnlockProgressPanelController::OnDestroy() { fill_.kill(); }

bool SkinUnlockProgressPanelController::IsShown() const {
  const sc::GameObject* shown = panel.get();
  return shown && shown->activeSelf();
}

void SkinUnlockProgressPanelController::ListenLevelLoaded() {
  // A target is kept over later loads until its bar has filled. Choosing afresh at each load would
  // skip it: with a skin due at level 5, loading level 5 would already pick the skin after it, and
  // the unlock would never be raised.
  if (currentSkinData != SkinRules::kNoSkin) return;
  const int level = GameController::_currentUILevel;
  const int target = SkinRules::NextToUnlock(skinsData.SkinDatas(), level);
  if (target == SkinRules::kNoSkin) return;
  currentSkinData = target;
  showTarget(target);
  // Set at once, without a tween, so that the next fill starts from the progress at the level
  // where the target was chosen.
  if (sc::Slider* slider = fillSlider.get()) slider->setValue(SkinRules::Progress(skinsData.SkinDatas(), target, level));
  if (const sc::Slider* slider = fillSlider.get()) showValue(slider->value());
}

void SkinUnlockProgressPanelController::ListenHideAquarium() {
  const int level = GameController::_currentUILevel;
  if (level < kFirstLevelShown) return;
  // The screen chosen after a load may close the aquarium before this panel has heard the load.
  if (currentSkinData == SkinRules::kNoSkin) ListenLevelLoaded();
  // Still no target after the second try means that no skin lies above this level.
  if (currentSkinData == SkinRules::kNoSkin) {
    setShown(false);
    return;
  }
  showTarget(currentSkinData);
  setShown(true);
  const float progress = SkinRules::Progress(skinsData.SkinDatas(), currentSkinData, level);
  const sc::Slider* slider = fillSlider.get();
  // The settled slider holds the value last shown, so only progress made since then starts a fill;
  // closing the saga map again at the same level leaves the bar still.
  if (slider && slider->value() != progress) SetProgress(progress, false, currentSkinData);
}

void SkinUnlockProgressPanelController::SetProgress(float percentage, bool, int skinIndex) {
  sc::Slider* slider = fillSlider.get();
  if (!slider) return;
  // Killed before the slider is read: the old tween would go on writing to the same slider, and
  // the new one starts from where the old one stopped.
  fill_.kill();
  const sc::Ref<sc::Slider> bar(slider);
  const sc::Ref<SkinUnlockProgressPanelController> self(this);
  const bool full = percentage >= 1.0f;
  fill_ = world().system<sc::TweenSystem>().tweenBetween(*this, slider->value(), percentage, kFillSeconds, [bar, self](float value) {
    sc::Slider* shown = bar.get();
    SkinUnlockProgressPanelController* panelController = self.get();
    if (!shown || !panelController) return;
    shown->setValue(value);
    panelController->showValue(shown->value());
  });
  if (!full) return;
  // The unlock is raised as the bar starts to move, but the target changes only when it has
  // arrived, so the icon stays that of the skin being unlocked during the fill.
  fill_.onStart([skinIndex] { OnSkinUnlocked.raise(skinIndex); });
  fill_.onComplete(*this, [this, skinIndex] { moveToNextSkin(skinIndex); });
}

void SkinUnlockProgressPanelController::moveToNextSkin(int unlocked) {
  // The next target is the next place in the list, not a new search by level, so the list has to
  // run in unlock order.
  const int next = unlocked + 1;
  if (!skinsData.At(next)) {
    currentSkinData = SkinRules::kNoSkin;
    setShown(false);
    return;
  }
  currentSkinData = next;
  // Emptied for the new target, whose real progress is worked out the next time the panel is shown
  // by ListenHideAquarium.
  if (sc::Slider* slider = fillSlider.get()) slider->setValue(0.0f);
  showTarget(next);
  showValue(0.0f);
}

void SkinUnlockProgressPanelController::showTarget(int skinIndex) {
  const Data::SkinData* skin = skinsData.At(skinIndex);
  sc::Image* icon = skinIconImage.get();
  if (!skin || !icon) return;
  sc::UiSprite sprite;
  sprite.name = skin->Icon;
  sprite.size = {256.0f, 256.0f};
  icon->setSprite(sprite);
}

void SkinUnlockProgressPanelController::showValue(float value) {
  // A hair over the whole percentage, so that 0.57 reads 57 % even where the float falls just short.
  constexpr float kRoundingSlack = 1e-4f;
  // Rounded down, so a bar at 0.999 reads 99 %, and 100 % appears only when it is all but full.
  const int percent = static_cast<int>(std::floor(100.0f * value + kRoundingSlack));
  if (sc::Text* text = progressText.get()) text->setText(std::to_string(percent) + "%");
}

void SkinUnlockProgressPanelController::setShown(bool shown) {
  if (sc::GameObject* shownPanel = panel.get()) shownPanel->setActive(shown);
}

void SkinUnlockProgressPanelController::ResetStaticState() { OnSkinUnlocked.clear(); }

namespace {
[[maybe_unused]] const bool kSkinUnlockProgressPanelControllerStaticsOwned = sc::StaticState::registerReset(
    "SkinUnlockProgressPanelController", &SkinUnlockProgressPanelController::ResetStaticState);
}  // namespace

}  // namespace Brindle::UI
