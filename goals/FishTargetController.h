#pragma once
// One cell of the target panel: the icon of a kind of fish and its counter, caught over target.
// The panel hands a cell out at level start (Initialize); every fish icon that lands on it adds
// one (CatchedAmount). A met target turns the cell green and, while other targets are still
// open, may start the panel's target-complete celebration once per level. A locked cell (a kind
// the player cannot catch yet) shows "?" over a dark icon and counts as complete from the start.
// A target of 777 is not disclosed: its counter reads "caught/?".

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Brindle::UI {

class TargetsAmountController;

class FishTargetController : public sc::Behaviour {
 public:
  static constexpr int kUndisclosedTarget = 777;
  static constexpr sc::Color kCompletedBackground{0.3f, 1.0f, 0.6f, 1.0f};

  // Raised on every refresh of a cell that is not locked.
  static inline sc::Event<> OnFishCollected;
  // Raised when a count reaches its target exactly, and when a cell is locked.
  static inline sc::Event<> OnTargetComplete;

  // --- scene layout ---
  sc::Ref<sc::Image> iconImage;
  sc::Ref<sc::Image> backgroundImage;
  sc::Ref<sc::Image> m_RoundRect;
  sc::Ref<sc::Text> amountText;
  sc::Ref<sc::Text> questionMarkText;
  // The locked look.
  sc::Color m_TextColor{0.75f, 0.78f, 0.85f, 1.0f};
  sc::Color m_BackgroundColor{0.35f, 0.38f, 0.45f, 1.0f};
  sc::Color m_OutlineColor{0.2f, 0.22f, 0.27f, 1.0f};

  void Initialize(TargetsAmountController& targetsAmountController, const std::string& icon, int amount, bool _IsLocked);
  void Lock();
  void UpdateAmount();

  int CatchedAmount() const { return catchedAmount; }
  // Writing the count refreshes the cell (and may complete its target).
  void CatchedAmount(int value);
  int MaxValue() const { return maxValue; }
  bool IsCompleted() const { return catchedAmount >= maxValue; }
  bool IsLocked() const { return isLocked; }
  const std::string& Icon() const { return icon_; }
  // Adding cathcedAmountToAdd fish would meet the target and start this cell's celebration.
  bool IsInterstitialWillBeRequested(int cathcedAmountToAdd) const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void refresh(bool mayCelebrate);
  void showCount();
  void punchCount();
  void celebrateIfOthersOpen();
  bool anotherTargetOpen() const;
  void restoreUnlockedLook();
  void killAnimations();

  sc::Ref<TargetsAmountController> _targetsAmountController;
  std::string icon_;
  bool isLocked = false;
  int catchedAmount = 0;
  int maxValue = 0;
  bool isInterstitialRequested = false;
  // The look the cell was built with, put back when a locked cell is reused for an open target.
  sc::Color normalIconColor_ = sc::Color::white();
  sc::Color normalOutlineColor_ = sc::Color::white();
  sc::Color normalTextColor_ = sc::Color::white();
};

}  // namespace Brindle::UI
