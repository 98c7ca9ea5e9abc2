/*
 * Opens on the progress panel's unlock event, fills the popup from that skin's data, then waits
 * for one of the two buttons. The get button raises a video request with a callback, and the
 * answer comes back through HandleVideoEnded, which saves the claim before announcing it. The
 * index stored at opening is the one the answer uses, and videoRequested_ shuts both buttons
 * between request and answer.
 */
#include "ui/skins/SkinUnlockPopupController.h"

#include "core/PrefsKeys.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/PylonHandler.h"
#include "ui/localization/Localization.h"
#include "ui/skins/SkinUnlockProgressPanelController.h"
#include "ui/widgets/ScreenEvents.h"

namespace Brindle::UI {

void SkinUnlockPopupController::OnCreate() {
  // Comes before the shop check, so that a popup left active in the scene is closed even with the
  // shop off.
  setShown(false);
  if (!Gameplay::RemoteConfigLoader::ShopConfig.IsEnabled) return;
  if (sc::Button* getIt = getItButton.get()) listen(getIt->onClick, [this] { OnGetItClick(); });
  if (sc::Button* loseIt = loseItButton.get()) listen(loseIt->onClick, [this] { OnLoseItClick(); });
  listen(SkinUnlockProgressPanelController::OnSkinUnlocked, [this](int skinIndex) { ListenSkinUnlocked(skinIndex); });
}

bool SkinUnlockPopupController::IsShown() const {
  const sc::GameObject* shown = popup.get();
  return shown && shown->activeSelf();
}

void SkinUnlockPopupController::ListenSkinUnlocked(int skinIndex) {
  lastUnlockedSkinIndex = skinIndex;
  if (const Data::SkinData* skin = skinsData.At(skinIndex)) {
    if (sc::Image* icon = skinIconImage.get()) {
      sc::UiSprite sprite;
      sprite.name = skin->IconFull;
      sprite.size = {256.0f, 256.0f};
      icon->setSprite(sprite);
    }
    if (sc::Text* name = skinNameText.get()) name->setText(Kestrel::Distribution::Localization::GetTranslation(skin->Name));
  }
  setShown(true);
}

void SkinUnlockPopupController::OnGetItClick() {
  if (videoRequested_ || !IsShown()) return;
  // Set before the request is raised: an answer given at once, inside the raise, then clears the
  // flag for good.
  videoRequested_ = true;
  ScreenEvents::OnUIButtonClick.raise();
  // The answer may come after this object is gone, so the callback holds a Ref and checks it
  // instead of capturing this.
  const sc::Ref<SkinUnlockPopupController> self(this);
  Kestrel::Distribution::PylonHandler::OnRewardedRequested.raise(
      [self](bool isSuccess) {
        if (SkinUnlockPopupController* controller = self.get()) controller->HandleVideoEnded(isSuccess);
      },
      kPlacement);
}

void SkinUnlockPopupController::HandleVideoEnded(bool isSuccess) {
  // Cleared on either outcome, or the buttons would stay dead after a failed video.
  videoRequested_ = false;
  if (!isSuccess) {
    OnSkinLost.raise();
    return;
  }
  const int skinIndex = lastUnlockedSkinIndex;
  sc::KeyValueStore& store = Gameplay::Runtime::store();
  // Claim, equipped index and flush all come before OnSkinBought, so that its listeners find the
  // store already up to date.
  SkinRules::Claim(store, skinIndex);
  store.setInt(Data::PrefsKeys::SkinIndex, skinIndex);
  Gameplay::Runtime::flushStore();  // a video watched is a claim kept
  OnSkinBought.raise(skinIndex);
  setShown(false);
}

void SkinUnlockPopupController::OnLoseItClick() {
  // A pass is ignored while the video runs; otherwise its late answer could claim a skin just
  // reported as lost.
  if (videoRequested_ || !IsShown()) return;
  ScreenEvents::OnUIButtonClick.raise();
  OnSkinLost.raise();
  setShown(false);
}

void SkinUnlockPopupController::setShown(bool shown) {
  if (sc::GameObject* shownPopup = popup.get()) shownPopup->setActive(shown);
}

void SkinUnlockPopupController::ResetStaticState() {
  OnSkinBought.clear();
  OnSkinLost.clear();
}

namespace {
[[maybe_unused]] const bool kSkinUnlockPopupControllerStaticsOwned =
    sc::StaticState::registerReset("SkinUnlockPopupController", &SkinUnlockPopupController::ResetStaticState);
}  // namespace

}  // namespace Brindle::UI
