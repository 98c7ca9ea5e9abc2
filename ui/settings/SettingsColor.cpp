/*
 * Loads the theme list, keeps a copy of its first entry and tints one image with the colour the
 * derived class picks from it.
 */
#include "ui/settings/SettingsColor.h"

#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Kestrel::Visual::UI {

void SettingsColor::OnCreate() {
  Initialize();
  SetColor();
}

void SettingsColor::Initialize() {
  std::vector<sc::AssetProblem> problems;
  _themesData = SettingsThemeData::LoadAll(Brindle::Gameplay::Runtime::assets(), problems);
  _themeData.reset();
  if (!_themesData.empty()) _themeData = _themesData.front();
  // An image assigned beforehand wins; otherwise the one on this object is used.
  if (!_image) _image = gameObject().getComponent<sc::Image>();
}

void SettingsColor::SetColor() {
  sc::Image* image = _image.get();
  if (image && _themeData) image->setColor(colorOf(*_themeData));
}

}  // namespace Kestrel::Visual::UI
