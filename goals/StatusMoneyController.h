#pragma once
// The money counter of the screen header: holds the player's one balance, keeps it in the save
// store on every write, shows it with a punch, and flies coins to its icon that add money when
// they land. Everything that earns or spends money goes through MoneyAmount.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

#include <string>

namespace sc {
class Image;
class Text;
}  // namespace sc

namespace Brindle::UI {

class StatusMoneyController : public sc::Behaviour {
 public:
  static constexpr int kMaxMoney = 2147483647;

  // Raised after every write of the balance with the value written, before clamping.
  static inline sc::Event<int> OnMoneyChanged;
  // A request to fly a coin from a screen position and add moneyToAdd when it lands.
  static inline sc::Event<sc::Vec3, int> OnVisualizeMoney;

  // --- scene layout ---
  std::string flyingCoinTemplate;
  sc::Ref<sc::Image> moneyStatusImage;
  sc::Ref<sc::Text> moneyAmountText;
  float punchPower = 0.1f;
  float punchDuration = 0.09f;
  float visualizeMoveDuration = 0.5f;

  int MoneyAmount() const { return moneyAmount; }
  // Clamped to [0, kMaxMoney], stored under "Money_Amount" at once and shown.
  void MoneyAmount(int value);
  sc::Image* MoneyStatusImage() const { return moneyStatusImage.get(); }

  // The balance plus amount, held at the limits instead of wrapping round.
  static int AddedBalance(int balance, int amount);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void refreshAmountText();
  void visualizeMoney(sc::Vec3 screenPosition, int moneyToAdd);
  sc::Vec3 coinDestination() const;

  int moneyAmount = 0;
};

}  // namespace Brindle::UI
