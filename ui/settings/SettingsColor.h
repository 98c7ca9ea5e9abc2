#pragma once
// Paints one image of the settings popup with the theme's colours when created: the first theme
// of the designer's "ThemeData" (none found: the image keeps its own colour). MainSettingsColor
// takes the main colour, SecondarySettingsColor the secondary one.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/settings/SettingsThemeData.h"

#include <optional>
#include <vector>

namespace sc {
class Image;
}

namespace Kestrel::Visual::UI {

class SettingsColor : public sc::Behaviour {
 public:
  sc::Ref<sc::Image> _image;

  void Initialize();
  void SetColor();
  const std::optional<SettingsThemeData>& ThemeData() const { return _themeData; }

 protected:
  void OnCreate() override;
  virtual sc::Color colorOf(const SettingsThemeData& theme) const = 0;

  std::optional<SettingsThemeData> _themeData;
  std::vector<SettingsThemeData> _themesData;
};

}  // namespace Kestrel::Visual::UI
