#pragma once
// Procedural poses. An Animator only keeps state (parameters, the current state and how far
// through it is); a pose function turns that into geometry. One is registered per mesh name:
// whenever a mesh of that name is drawn and an Animator sits on its object or one of its
// parents, the function moves a copy of the mesh's vertices (and normals) for that frame. The
// mesh itself is left as it is, so one mesh can be posed differently by many animators.

#include "engine/core/WorldSystem.h"
#include "engine/math/Types.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

class Animator;
class Mesh;

// `vertices` and `normals` hold the rest pose on entry (normals empty when the mesh has none);
// the function changes them in place and keeps their lengths.
using PoseFunction = std::function<void(const Animator& animator, const Mesh& rest, std::vector<Vec3>& vertices,
                                        std::vector<Vec3>& normals)>;

class PoseLibrary final : public WorldSystem {
 public:
  explicit PoseLibrary(World&) {}

  void add(std::string meshName, PoseFunction pose);
  void remove(std::string_view meshName);
  // Null when no pose is registered for that mesh name.
  const PoseFunction* find(std::string_view meshName) const;
  bool empty() const { return poses_.empty(); }

 private:
  std::map<std::string, PoseFunction, std::less<>> poses_;
};

}  // namespace sc
