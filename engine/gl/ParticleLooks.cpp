/*
 * Finds the look set for an object name, or the shared default when there is none.
 */
#include "engine/gl/ParticleLooks.h"

namespace sc {

const ParticleLook& ParticleLooks::lookOf(std::string_view objectName) const {
  auto it = looks_.find(objectName);
  return it != looks_.end() ? it->second : plain_;
}

}  // namespace sc
