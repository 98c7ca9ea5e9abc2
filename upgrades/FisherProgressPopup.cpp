/*
 * Runs a popup that builds a strip of level cards anew each time it opens. A fisher upgrade leads
 * to an animated Show, and ShowPopupAtLevel to a still one; both set m_CurrentLevel first, because
 * the cards and texts are worked out from it. Show clears the old cards, builds new ones, reveals
 * the canvas group and, if asked, starts the slide. The upgrade button asks for a rewarded video,
 * whose success raises an upgrade request, and leaving reloads the active scene.
 */
#include "upgrades/FisherProgressPopup.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "core/UsefulExtensions.h"
#include "core/ZoningData.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "fisherman/EnergyReward.h"
#include "fishtank/FishData.h"
#include "fishtank/FishInventory.h"
#include "services/PylonHandler.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/RightToLeftLayout.h"
#include "ui/widgets/ScreenEvents.h"
#include "upgrades/FisherProgression.h"
#include "upgrades/UpgradeButtonController.h"
#include "upgrades/UpgradeType.h"
#include "upgrades/UpgradeUIController.h"

#include <string>

namespace Brindle::UI {

namespace {

namespace Keys = Kestrel::Distribution::LocKeys;
using Kestrel::Distribution::Localization;

// Short enough for the plain look to appear at once, while still going through the same Highlight
// call.
constexpr float kUnHighlightAtOnce = 0.00001f;
// Counted from zero, so this is the middle one of the five cards that fit across the panel. The
// first locked card stands right after it and is the one the slide brings into its place.
constexpr int kHighlightedCard = 2;
constexpr int kFirstLockedCard = 3;

// The unlock line of a reward, in the player's language.
std::string unlockLine(const Gameplay::FisherRewardProgress& reward) {
  // A reward that matches none of the three known names is shown under its raw name, untranslated.
  const std::string_view name = reward.Name();
  if (name == Gameplay::ZoningData::kRewardName) return Localization::GetTranslation(Keys::RewardNewLocation);
  if (name == Kestrel::FishTank::FishData::kRewardName) return Localization::GetTranslation(Keys::RewardNewFish);
  if (name == Gameplay::EnergyReward::kRewardName) return Localization::GetTranslation(Keys::MoreEnergy);
  return std::string(name);
}

int fisherLevel() { return Gameplay::Runtime::store().getInt(Data::PrefsKeys::FisherUpgrade, 0); }

}  // namespace

int FisherProgressPopup::BestAmountMoneyCollected() {
  return Gameplay::Runtime::store().getInt(Data::PrefsKeys::BestCollectAmount, 0);
}

bool FisherProgressPopup::IsShown() const {
  const sc::CanvasGroup* group = m_CanvasGroup.get();
  // A half-faded group counts as shown; a missing group counts as hidden.
  return group && group->alpha() > 0.0f;
}

void FisherProgressPopup::OnCreate() {
  listen(Gameplay::GameController::OnFisherUpgraded, [this](int level, float, bool) { ListenFisherUpgraded(level); });
  // The shade around the panel and the close button share one handler, and either may be left
  // unset.
  for (const sc::Ref<sc::Button>& exit : {m_BackgroundButton, m_CloseButton})
    if (sc::Button* button = exit.get()) listen(button->onClick, [this] { OnExitButtonClicked(); });
  if (sc::Button* upgrade = m_UpgradeButton.get()) listen(upgrade->onClick, [this] { OnUpgradeButtonClicked(); });
  // References set beforehand are kept; only empty ones are looked up on this object and its
  // children.
  if (!m_CanvasGroup) m_CanvasGroup = gameObject().getComponent<sc::CanvasGroup>();
  if (!m_UnlockText) m_UnlockText = gameObject().getComponentInChildren<FishermancardUnlockText>(true);
  // Measured once, so the panel needs its width before this runs. A panel 1000 wide gives cards of
  // 200 and, with six of them, a strip of 1200.
  if (const sc::RectTransform* panel = m_PanelBG.get()) m_UnitWidth = panel->sizeDelta().x / kCardsAcross;
}

void FisherProgressPopup::OnStart() {
  Gameplay::UsefulExtensions::Display(m_CanvasGroup.get(), false);
  if (FishermancardUnlockText* text = m_UnlockText.get()) text->Hide();
}

// The slide works on a plain pointer to the strip, so it must not run on after the popup is gone.
void FisherProgressPopup::OnDestroy() { m_LevelUpAnimation.kill(); }

void FisherProgressPopup::ListenFisherUpgraded(int level) {
  m_CurrentLevel = level;
  Show(true);
}

// The added one makes the given level land on the highlighted card. Level 4 stores 5, which gives
// cards 2 to 7 with card 4 highlighted and the text "5". An upgrade that reports level 5 also
// stores 5 and builds the same cards, then slides on to card 5 and writes "6".
void FisherProgressPopup::ShowPopupAtLevel(int level) {
  m_CurrentLevel = level + 1;
  Show(false);
}

void FisherProgressPopup::Show(bool isAnimated) {
  // Must come first: without it a second opening would add six more cards to the old ones and
  // leave an earlier slide running.
  Reset();
  if (isAnimated)
    if (sc::GameObject* confetti = m_ConfettiRain.get()) sc::art::playConfetti(*confetti);
  sc::RectTransform* strip = m_Container.get();
  if (!strip || !m_UnitTemplate) return;
  strip->setSizeDelta({static_cast<float>(kCards) * m_UnitWidth, strip->sizeDelta().y});
  // An earlier slide leaves the strip one card to the side, so it goes back to zero before the new
  // cards are placed.
  strip->setAnchoredPosition({0.0f, strip->anchoredPosition().y});
  ShowTexts(isAnimated);
  const Gameplay::FisherProgression* progression = m_Progression.get();
  for (int i = 0; i < kCards; ++i) {
    // The first locked card gets m_CurrentLevel itself. Low levels give negative numbers: with 1
    // stored, the cards run from -2 to 3.
    const int level = m_CurrentLevel - kFirstLockedCard + i;
    FisherProgressUnit& unit = m_UnitTemplate(*strip);
    m_Units.emplace_back(unit);
    if (i < kFirstLockedCard) unit.Highlight(false, kUnHighlightAtOnce);
    if (i == kHighlightedCard) {
      m_HighlightedUnit = unit;
      if (!isAnimated) unit.Highlight(true, kHighlightSeconds);
    }
    if (i >= kFirstLockedCard) unit.Lock();
    // The pack is null when no progression is set, and the card is still built and given its
    // level.
    const Gameplay::FisherRewardProgressPack* pack = progression ? progression->GetRewardAtLevel(level) : nullptr;
    unit.Init(level, pack);
    if (i != kFirstLockedCard) continue;
    m_NextHighlightedUnit = unit;
    FishermancardUnlockText* text = m_UnlockText.get();
    if (!text) continue;
    // The unlock line names only the pack's first reward, and only after an upgrade; a still
    // opening hides what an earlier one may have left.
    if (isAnimated && pack && pack->First())
      text->Show(unlockLine(*pack->First()));
    else
      text->Hide();
  }
  Gameplay::UsefulExtensions::Display(m_CanvasGroup.get(), true);
  if (isAnimated) AnimateLevelUp();
  // Compares the stored level, not m_CurrentLevel, which is one higher in a still opening. Once
  // every level on sale is bought, the button goes away.
  if (sc::Button* upgrade = m_UpgradeButton.get()) upgrade->gameObject().setActive(fisherLevel() < m_UpgradeLevels);
}

void FisherProgressPopup::ShowTexts(bool isAnimated) {
  // The two ways of opening store different numbers, so the animated one adds one here to show the
  // same count.
  if (sc::Text* level = m_CurrentLevelText.get())
    level->setText(std::to_string(isAnimated ? m_CurrentLevel + 1 : m_CurrentLevel));
  if (sc::Text* species = m_NbSpeciesText.get()) {
    const auto* inventory = Kestrel::FishTank::FishInventory::Instance();
    species->setText(std::to_string(inventory ? inventory->GetVisibleInGameFishSpecies().size() : 0u));
  }
  // This field receives the best collected amount, formatted like a price, whatever its name
  // suggests.
  if (sc::Text* best = m_NbPlacesVisitedText.get())
    best->setText(UpgradeButtonController::FormatPrice(BestAmountMoneyCollected()));
}

void FisherProgressPopup::AnimateLevelUp() {
  m_LevelUpAnimation.kill(true);
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  m_LevelUpAnimation = tweens.sequence(*this);
  m_LevelUpAnimation.appendInterval(kStartDelay);
  // The callbacks keep their own copies of the references, because Reset clears the members. Each
  // looks its card up when it runs and skips one that no longer exists.
  sc::Ref<FisherProgressUnit> highlighted = m_HighlightedUnit;
  sc::Ref<FisherProgressUnit> next = m_NextHighlightedUnit;
  m_LevelUpAnimation.appendCallback([highlighted] {
    if (FisherProgressUnit* unit = highlighted.get()) unit->Highlight(false, kHighlightSeconds);
  });
  // Callbacks take no time in the sequence, so both fades and the slide begin together after 0.1
  // seconds. The slide ends at 0.5 and the fades at 0.6.
  m_LevelUpAnimation.appendCallback([next] {
    if (FisherProgressUnit* unit = next.get()) unit->Highlight(true, kHighlightSeconds);
  });
  if (sc::RectTransform* strip = m_Container.get()) {
    // The height is read once and written back with each step, so only x moves.
    const float y = strip->anchoredPosition().y;
    // The strip reads from the right in a mirrored layout, so it slides the other way.
    const float slide = RightToLeftLayout::IsMirroredAt(strip->gameObject()) ? m_UnitWidth : -m_UnitWidth;
    m_LevelUpAnimation.append(tweens
                                  .tweenValue(*strip, [strip] { return strip->anchoredPosition().x; },
                                              [strip, y](float x) { strip->setAnchoredPosition({x, y}); },
                                              slide, kSlideSeconds)
                                  .setEase(sc::Ease::OutQuad));
  }
}

void FisherProgressPopup::Reset() {
  m_LevelUpAnimation.kill();
  for (auto unit = m_Units.rbegin(); unit != m_Units.rend(); ++unit)
    if (FisherProgressUnit* card = unit->get()) {
      // Switched off before being destroyed, so an old card cannot show beside the new ones even
      // if its removal comes later.
      card->gameObject().setActive(false);
      world().destroy(card->gameObject());
    }
  m_Units.clear();
  m_HighlightedUnit.reset();
  m_NextHighlightedUnit.reset();
}

void FisherProgressPopup::OnUpgradeButtonClicked() {
  ScreenEvents::OnUIButtonClick.raise();
  Kestrel::Distribution::PylonHandler::OnRewardedRequested.raise(
      [self = sc::Ref<FisherProgressPopup>(*this)](bool isSuccess) {
        if (FisherProgressPopup* popup = self.get()) popup->ListenRewardedVideoEnded(isSuccess);
      },
      std::string(kVideoPlacement));
}

// A failed or abandoned video changes nothing. On success this only raises the request; the strip
// is rebuilt when OnFisherUpgraded reaches ListenFisherUpgraded.
void FisherProgressPopup::ListenRewardedVideoEnded(bool isSuccess) {
  if (!isSuccess) {
    sc::log::info("No rewarded success");
    return;
  }
  UpgradeUIController::OnRequestUpgrade.raise(kFisherTrack, true);
}

void FisherProgressPopup::OnExitButtonClicked() {
  Gameplay::UsefulExtensions::Display(m_CanvasGroup.get(), false);
  // Loading the active scene by its own name starts it afresh, so nothing set up in this popup
  // needs to be put back by hand.
  world().loadScene(world().activeScene().name());
}

}  // namespace Brindle::UI
