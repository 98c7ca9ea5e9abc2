#pragma once
// The overlay of hotspots over the tank, one per decoration slot at the slot's place on screen
// (kept clear of the top and bottom bars). The edit button shows and hides it, and whether it is
// shown is kept for the next visit ("DefaultInTankStateKey", shown when absent).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace sc {
class CanvasGroup;
class RectTransform;
}  // namespace sc

namespace Kestrel::FishTank {

class InTankSafeArea;
class InTankSelectionButton;

class InTankSelectionController : public sc::Behaviour {
 public:
  static constexpr const char* c_DefaultOpeningStateKey = "DefaultInTankStateKey";
  static constexpr float kFadeSeconds = 0.5f;

  std::string m_ButtonPrefab;
  sc::Ref<sc::CanvasGroup> m_CanvasGroup;
  sc::Ref<InTankSafeArea> m_InTankSafeArea;

  static bool DefaultOpeningState();
  static void DefaultOpeningState(bool shown);
  void Display(bool shown);
  const std::vector<sc::Ref<InTankSelectionButton>>& Buttons() const { return buttons_; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  std::vector<sc::Ref<InTankSelectionButton>> buttons_;
};

}  // namespace Kestrel::FishTank
