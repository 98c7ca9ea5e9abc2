#pragma once
// A row of the settings popup. It collects the controls under it when created, and whenever it is
// enabled (and each time the popup opens) shows itself only when one of them is active.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace sc {
class CanvasGroup;
}

namespace Kestrel::Visual::UI {

class SettingsControl;

class ListElement final : public sc::Behaviour {
 public:
  sc::Ref<sc::CanvasGroup> m_CanvasGroup;

  bool IsAnyHandlersActive() const;
  void UpdateShown();

 protected:
  void OnCreate() override;
  void OnEnable() override { UpdateShown(); }

 private:
  std::vector<sc::Ref<SettingsControl>> handlers_;
};

}  // namespace Kestrel::Visual::UI
