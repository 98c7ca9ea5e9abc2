/*
 * Picks the draw queue: an explicit one wins, even after transparency changes; otherwise
 * transparency decides.
 */
#include "engine/render/Material.h"

namespace sc {

Material::Material(std::string shader, std::string name) : shader_(std::move(shader)), name_(std::move(name)) {}

int Material::renderQueue() const {
  if (renderQueue_) return *renderQueue_;
  return transparent_ ? kTransparentQueue : kOpaqueQueue;
}

}  // namespace sc
