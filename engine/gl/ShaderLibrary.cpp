/*
 * Stores shader text under names and answers lookups; nothing is compiled here. Kernels are
 * complete shaders and get a version line if they lack one, while placements are snippets and are
 * kept as given. Adding under a name already in use replaces the text.
 */
#include "engine/gl/ShaderLibrary.h"

namespace sc {

namespace {

// The record arrives as streamed pieces: four matrix columns, then the colour.
constexpr const char* kTransformPlacementGlsl = R"(
layout(location = 4) in vec4 aInstance0;
layout(location = 5) in vec4 aInstance1;
layout(location = 6) in vec4 aInstance2;
layout(location = 7) in vec4 aInstance3;
layout(location = 8) in vec4 aInstance4;

void placeInstance(uint index, inout vec3 position, inout vec3 normal, inout vec4 color) {
  mat4 toWorld = mat4(aInstance0, aInstance1, aInstance2, aInstance3);
  position = (toWorld * vec4(position, 1.0)).xyz;
  normal = mat3(toWorld) * normal;
  color *= aInstance4;
}
)";

// The line goes at the very front because GLSL allows only white space and comments before it.
std::string withVersion(std::string source) {
  if (source.find("#version") == std::string::npos) source.insert(0, "#version 430 core\n");
  return source;
}

}  // namespace

// placement() relies on this entry being there from the start, since it is the fallback for
// unknown names.
ShaderLibrary::ShaderLibrary(World&) { placements_.emplace(std::string(kTransformPlacement), kTransformPlacementGlsl); }

void ShaderLibrary::addKernel(std::string name, std::string computeSource) {
  kernels_[std::move(name)] = withVersion(std::move(computeSource));
}

const std::string* ShaderLibrary::kernel(std::string_view name) const {
  auto it = kernels_.find(name);
  return it != kernels_.end() ? &it->second : nullptr;
}

void ShaderLibrary::addPlacement(std::string shaderName, std::string glsl) {
  placements_[std::move(shaderName)] = std::move(glsl);
}

// The view points at the map's own key or at the constant, not at the argument, so it stays good
// after the caller's string is gone.
std::string_view ShaderLibrary::placementName(std::string_view shaderName) const {
  auto it = placements_.find(shaderName);
  return it != placements_.end() ? std::string_view(it->first) : kTransformPlacement;
}

// Needs no check for end(): placementName() answers with a name that is in the map, and entries
// are replaced but not removed.
const std::string& ShaderLibrary::placement(std::string_view shaderName) const {
  auto it = placements_.find(placementName(shaderName));
  return it->second;
}

}  // namespace sc
