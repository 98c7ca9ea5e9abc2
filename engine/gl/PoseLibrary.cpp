/*
 * Keeps one pose function per mesh name, where a later registration replaces the earlier one.
 */
#include "engine/gl/PoseLibrary.h"

namespace sc {

// An empty function unregisters the name, so find() does not hand out one that would throw when
// called.
void PoseLibrary::add(std::string meshName, PoseFunction pose) {
  if (pose)
    poses_[std::move(meshName)] = std::move(pose);
  else
    remove(meshName);
}

void PoseLibrary::remove(std::string_view meshName) {
  if (auto it = poses_.find(meshName); it != poses_.end()) poses_.erase(it);
}

const PoseFunction* PoseLibrary::find(std::string_view meshName) const {
  auto it = poses_.find(meshName);
  return it != poses_.end() ? &it->second : nullptr;
}

}  // namespace sc
