#pragma once
// One colour scheme of the scenery: its colours and the names of its materials.

#include "engine/math/Types.h"

#include <string>
#include <vector>

namespace Brindle::Gameplay {

struct ColorScheme {
  std::vector<sc::Color> _colors;
  std::vector<std::string> _materials;
};

}  // namespace Brindle::Gameplay
