#pragma once
// The net-too-small offer: the net met a fish it cannot hold. A rewarded video raises the net at
// once to the level that fish needs; no-thanks lets the fisherman go on with the net he has. The
// fisherman's input stays blocked until one of the two. Two seconds after opening, the device's
// back button (Escape) answers no-thanks.

#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace sc {
class Button;
class GameObject;
}  // namespace sc

namespace Brindle::UI {

class RV_NetTooSmallPopup : public sc::Behaviour {
 public:
  static constexpr const char* kPlacement = "IncreaseNetSize";
  static constexpr float kBackButtonDelay = 2.0f;

  // --- scene layout ---
  sc::Ref<sc::GameObject> _content;
  sc::Ref<sc::Button> _requestVideoButton;
  sc::Ref<sc::Button> _noThanksButton;
  // Raises the net to the level given once the video has been watched: the game interface has
  // the upgrade panel force the net upgrade.
  std::function<void(int)> forceUpgradeNet;

  // fishSize: the net level the fish needs; netSize: the net level now.
  void Show(int _FishSize, int _NetSize);
  void Hide();
  bool IsShown() const;

  void NoThanks();
  void RequestVideo();
  void HandleVideoEnded(bool isSuccess);

  int UpgradeAmount() const { return m_UpgradeAmount; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void refreshVideoButton();
  void hookBackButton();
  void unhookBackButton();

  int m_UpgradeAmount = 0;
  int targetNetSize = 0;
  sc::TweenHandle _handleBackButtonDelayed;
  sc::Connection backButton_;
  bool videoRequested_ = false;
  int opening_ = 0;
  sc::Connection rewardedLoaded_;
};

}  // namespace Brindle::UI
