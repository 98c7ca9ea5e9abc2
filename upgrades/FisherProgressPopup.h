#pragma once
// The fisher's progression popup: a strip of six reward cards around the fisher's level, the
// level, the species seen and the best level payout. After every fisher purchase it opens with
// confetti and slides one card on to the level just reached, naming what it brings; opened from
// the fisher button it shows where the fisher stands, and a video buys the next level for free.
// Closing it reloads the game scene.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "upgrades/FisherProgressUnit.h"
#include "upgrades/FishermancardUnlockText.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Brindle::Gameplay {
class FisherProgression;
}

namespace Brindle::UI {

class FisherProgressPopup : public sc::Behaviour {
 public:
  static constexpr int kCards = 6;
  static constexpr int kCardsAcross = 5;
  static constexpr std::string_view kVideoPlacement = "RV_UpgradeFishermanPopup";
  static constexpr float kStartDelay = 0.1f;
  static constexpr float kHighlightSeconds = 0.5f;
  static constexpr float kSlideSeconds = 0.4f;

  sc::Ref<sc::RectTransform> m_Container;
  sc::Ref<sc::RectTransform> m_PanelBG;
  // Builds one card into the strip (the card template).
  std::function<FisherProgressUnit&(sc::RectTransform& strip)> m_UnitTemplate;
  sc::Ref<sc::Button> m_BackgroundButton;
  // The panel's own close button, beside the shade around it.
  sc::Ref<sc::Button> m_CloseButton;
  sc::Ref<sc::GameObject> m_ConfettiRain;
  sc::Ref<sc::Text> m_CurrentLevelText;
  sc::Ref<sc::Text> m_NbSpeciesText;
  sc::Ref<sc::Text> m_NbPlacesVisitedText;
  sc::Ref<sc::Button> m_UpgradeButton;
  // How many fisher levels the track sells.
  int m_UpgradeLevels = 0;
  sc::Ref<FishermancardUnlockText> m_UnlockText;
  sc::Ref<sc::CanvasGroup> m_CanvasGroup;
  sc::Ref<Gameplay::FisherProgression> m_Progression;

  // "BestCollectAmount", 0 when absent.
  static int BestAmountMoneyCollected();

  void ShowPopupAtLevel(int level);
  void Show(bool isAnimated);
  void AnimateLevelUp();
  void Reset();
  void ListenFisherUpgraded(int level);
  void OnUpgradeButtonClicked();
  void ListenRewardedVideoEnded(bool isSuccess);
  void OnExitButtonClicked();

  int CurrentLevel() const { return m_CurrentLevel; }
  const std::vector<sc::Ref<FisherProgressUnit>>& Units() const { return m_Units; }
  FisherProgressUnit* HighlightedUnit() const { return m_HighlightedUnit.get(); }
  FisherProgressUnit* NextHighlightedUnit() const { return m_NextHighlightedUnit.get(); }
  float UnitWidth() const { return m_UnitWidth; }
  bool IsShown() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowTexts(bool isAnimated);

  std::vector<sc::Ref<FisherProgressUnit>> m_Units;
  float m_UnitWidth = 0.0f;
  sc::Ref<FisherProgressUnit> m_HighlightedUnit;
  sc::Ref<FisherProgressUnit> m_NextHighlightedUnit;
  sc::SequenceHandle m_LevelUpAnimation;
  int m_CurrentLevel = 0;
};

}  // namespace Brindle::UI
