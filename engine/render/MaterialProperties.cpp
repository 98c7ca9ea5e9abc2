/*
 * Empties and merges the four tables of named values; a merge copies entry by entry, so a name the
 * overrides lack keeps its value and `overrides` stays unchanged.
 */
#include "engine/render/MaterialProperties.h"

namespace sc {

void MaterialProperties::clear() {
  colors_.clear();
  floats_.clear();
  vectors_.clear();
  textures_.clear();
}

void MaterialProperties::mergeFrom(const MaterialProperties& overrides) {
  for (const auto& [name, value] : overrides.colors_) colors_[name] = value;
  for (const auto& [name, value] : overrides.floats_) floats_[name] = value;
  for (const auto& [name, value] : overrides.vectors_) vectors_[name] = value;
  for (const auto& [name, value] : overrides.textures_) textures_[name] = value;
}

}  // namespace sc
