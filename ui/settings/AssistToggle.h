#pragma once
// One of the assists (core/AssistOptions), stored under its own key and off until chosen. The
// parts it changes read it when they act; a change is announced for the layouts that keep one
// (the left-handed mirror).

#include "ui/settings/SettingsToggle.h"

#include <optional>

namespace Kestrel::Visual::UI {

class AssistToggle final : public SettingsToggle {
 public:
  AssistToggle() { defaultValue = false; }

 protected:
  void Apply(bool isActive) override;

 private:
  std::optional<bool> applied_;
};

}  // namespace Kestrel::Visual::UI
