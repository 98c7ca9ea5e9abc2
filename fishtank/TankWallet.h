#pragma once
// The player's money as the tank spends it. The money counter lives in the interface above this
// folder, so the tank scene's builder hands the tank these two calls.

#include <functional>

namespace Kestrel::FishTank {

struct TankWallet {
  std::function<int()> balance = [] { return 0; };
  std::function<void(int)> setBalance = [](int) {};

  // Takes price from the balance; false, and nothing taken, when the balance is short of it.
  bool TryPay(int price) const {
    const int held = balance();
    if (held < price) return false;
    setBalance(held - price);
    return true;
  }
};

}  // namespace Kestrel::FishTank
