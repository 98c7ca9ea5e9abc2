#pragma once
// The interface skin: buttons in several colours, a panel, a badge, a coin, the tutorial hand,
// the progress bar, a star and a lock. Stretchable pieces come with their nine-slice border
// (left, bottom, right, top, in pixels), which keeps their rounded corners unscaled.

#include "engine/art/ArtImage.h"
#include "engine/math/Types.h"

#include <string>
#include <vector>

namespace iconkit {

struct SkinSprite {
  std::string name;
  sc::art::ArtImage image;
  sc::Vec4 border{0.0f};
};

std::vector<SkinSprite> paintSkin();

}  // namespace iconkit
