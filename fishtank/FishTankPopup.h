#pragma once
// The one popup of the tank: a panel with a title, a close button and an exchangeable content
// (a slot's option grid or capacity page; later the food choice and the happiness information).
// Opening it again replaces the content and abandons a pending condition.

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "fishtank/TankWallet.h"

#include <functional>
#include <string>

namespace sc {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace sc

namespace Kestrel::FishTank {

class FishTankDecoration;
class FishTankPopupContent;

class FishTankPopup : public Kestrel::Pattern::SingletonMB<FishTankPopup> {
 public:
  sc::Ref<sc::RectTransform> m_Content;
  sc::Ref<sc::RectTransform> m_Popup;
  sc::Ref<sc::Text> m_PopUpTitle;
  sc::Ref<sc::Button> m_ExitButton;
  sc::Ref<sc::CanvasGroup> m_CanvasGroup;
  sc::Ref<FishTankPopupContent> m_PopupContent;
  // What purchases in the popup pay with.
  TankWallet m_Wallet;

  // The slot's own content, titled with its name.
  void Init(FishTankDecoration& slot);
  // Any content; an empty title key leaves the title empty.
  void Init(const std::string& contentTemplate, const std::string& titleKey);
  // Init with the slot, then calls back on the first frame the condition holds.
  void InitToCondition(FishTankDecoration& slot, std::function<bool()> condition, std::function<void()> callback);
  // Hiding also clears; showing pops the panel in.
  void Display(bool shown);
  bool IsShown() const;
  // Destroys the content and stops every waiting routine.
  void Reset();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  FishTankPopupContent* MakeContent(const std::string& contentTemplate, const std::string& titleKey);
};

}  // namespace Kestrel::FishTank
