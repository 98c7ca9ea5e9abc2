#pragma once
// One control of the settings popup. It counts as active once it has been set up (Refresh), which
// its row reads to decide whether it shows.

#include "engine/core/Behaviour.h"

namespace Kestrel::Visual::UI {

class SettingsControl : public sc::Behaviour {
 public:
  // Sets the control up: shows what is stored and applies it. Run when the control is created and
  // each time the popup opens.
  virtual void Refresh() { isActive_ = true; }
  bool IsActive() const { return isActive_; }

 protected:
  void OnCreate() override { Refresh(); }

 private:
  bool isActive_ = false;
};

}  // namespace Kestrel::Visual::UI
