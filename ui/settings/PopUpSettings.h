#pragma once
// The settings popup: one for the game scene, shown over everything by the settings button and
// hidden by its close button (or the shade around its card). Hidden, it lets every touch through.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace sc {
class CanvasGroup;
}

namespace Kestrel::Visual::UI {

class ListElement;
class SettingsControl;

class PopUpSettings final : public sc::Behaviour {
 public:
  sc::Ref<sc::CanvasGroup> m_CanvasGroup;

  // Every control shows what is stored now, and the rows follow their controls.
  void Show();
  void Hide();
  bool IsShown() const { return shown_; }

 protected:
  void OnCreate() override;

 private:
  std::vector<sc::Ref<SettingsControl>> controls_;
  std::vector<sc::Ref<ListElement>> rows_;
  bool shown_ = false;
};

}  // namespace Kestrel::Visual::UI
