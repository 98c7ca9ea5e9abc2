#pragma once
// Makes each skin's character model a template under the skin's Visual name: the art kit's
// fisherman in the skin's look, its object named as the template.

#include "data/SkinsDataScriptableObject.h"

namespace sc {
class World;
}

namespace Brindle::UI {

struct SkinVisuals {
  // Once per world; a name already taken is left as it is.
  static void Register(sc::World& world, const Data::SkinsDataScriptableObject& skins);
};

}  // namespace Brindle::UI
