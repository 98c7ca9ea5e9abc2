#pragma once
// An image of the settings popup in the theme's main colour.

#include "ui/settings/SettingsColor.h"

namespace Kestrel::Visual::UI {

class MainSettingsColor final : public SettingsColor {
 protected:
  sc::Color colorOf(const SettingsThemeData& theme) const override { return theme.MainColor(); }
};

}  // namespace Kestrel::Visual::UI
