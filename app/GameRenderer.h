#pragma once
// Puts the GPU renderer on a world: the OpenGL backend drawing into a surface, the interface drawn
// over the scene, and the art kit's pictures registered for its materials. Needs a current GL
// context.

#include "engine/gl/GlBackend.h"

namespace sc {

class World;

class GameRenderer {
 public:
  static GlBackend& install(World& world, GlSurface surface, bool letterbox);
};

}  // namespace sc
