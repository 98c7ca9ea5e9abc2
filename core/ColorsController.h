#pragma once
// Holds the colour schemes and picks the one of the level being played. The game flow uses only
// how many schemes there are; the index it keeps is announced here at every level load.

#include "core/ColorSchemesScriptableObject.h"
#include "engine/core/Behaviour.h"

namespace Brindle::Gameplay {

class ColorsController : public sc::Behaviour {
 public:
  ColorSchemesScriptableObject _colorSchemes;
  // A designer's override of the scheme index.
  bool _TEST = false;
  int _testColors = 0;

  int schemeCount() const { return static_cast<int>(_colorSchemes.colorSchemes.size()); }
  // Takes the game flow's colour index (or the override) and logs "set colors = " with it.
  void Setolors();

 protected:
  void OnCreate() override;
};

}  // namespace Brindle::Gameplay
