#pragma once
// The GLSL the GPU backend builds on demand, by name. It holds text only, so it is filled the
// same way with or without a GPU.
//
// Compute kernels: the whole compute shader of a kernel name (RenderSystem::createKernel). A
// source without a #version line gets "#version 430 core". Uniforms are set by their GLSL
// names; each buffer binding name is the name of a shader storage block.
//
// Instanced placements: what an indirect instanced draw runs per vertex to place instance
// `index`, chosen by its material's shader name. The snippet defines
//     void placeInstance(uint index, inout vec3 position, inout vec3 normal, inout vec4 color)
// turning a mesh-space vertex into world space. It reads its record either from the instance
// buffer, bound as shader storage at binding 0 (declare it as a float array: std430 pads a vec3
// to 16 bytes), or, much faster on software GL, from the record's pieces streamed per instance
// (`layout(location = 4 + k) in vec4 aInstance<k>` holds bytes 16k..16k+15; see GlMesh). It may
// declare uniforms named after material properties (colours and vectors as vec4, floats as
// float); they are set from the material. A material whose shader has no placement of its own
// uses kTransformPlacement, whose records are InstanceTransform.

#include "engine/core/WorldSystem.h"
#include "engine/math/Types.h"

#include <map>
#include <string>
#include <string_view>

namespace sc {

// One record of the built-in placement: 80 bytes, matching std430.
struct InstanceTransform {
  Mat4 localToWorld{1.0f};
  Color color = Color::white();
};
static_assert(sizeof(InstanceTransform) == 80);

class ShaderLibrary final : public WorldSystem {
 public:
  static constexpr std::string_view kTransformPlacement = "Instanced/Transform";

  explicit ShaderLibrary(World&);

  void addKernel(std::string name, std::string computeSource);
  // Null when no kernel of that name was added.
  const std::string* kernel(std::string_view name) const;

  void addPlacement(std::string shaderName, std::string glsl);
  // The placement for a material shader, falling back to kTransformPlacement.
  const std::string& placement(std::string_view shaderName) const;
  // The name placement(shaderName) answers with.
  std::string_view placementName(std::string_view shaderName) const;

 private:
  std::map<std::string, std::string, std::less<>> kernels_;
  std::map<std::string, std::string, std::less<>> placements_;
};

}  // namespace sc
