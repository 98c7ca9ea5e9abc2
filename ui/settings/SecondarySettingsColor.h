#pragma once
// An image of the settings popup in the theme's secondary colour.

#include "ui/settings/SettingsColor.h"

namespace Kestrel::Visual::UI {

class SecondarySettingsColor final : public SettingsColor {
 protected:
  sc::Color colorOf(const SettingsThemeData& theme) const override { return theme.SecondaryColor(); }
};

}  // namespace Kestrel::Visual::UI
