#pragma once
// The picture an image shows, as the interface needs to know it: the sprite's name (the renderer
// resolves it), its size in pixels and its nine-slice border (left, bottom, right, top).

#include "engine/math/Types.h"

#include <string>

namespace sc {

struct UiSprite {
  std::string name;
  Vec2 size{0.0f, 0.0f};
  Vec4 border{0.0f, 0.0f, 0.0f, 0.0f};

  bool empty() const { return name.empty(); }
};

}  // namespace sc
