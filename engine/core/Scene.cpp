/*
 * Lists a scene's objects as snapshots of plain pointers, leaving out those already marked for
 * destruction; the scene keeps ownership.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace sc {

// Defined here because deleting the objects needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_)
    if (!o->transform().parent() && !o->isDestroyPending()) roots.push_back(o.get());
  return roots;
}

std::vector<GameObject*> Scene::objects() const {
  std::vector<GameObject*> all;
  all.reserve(objects_.size());
  for (const auto& o : objects_)
    if (!o->isDestroyPending()) all.push_back(o.get());
  return all;
}

}  // namespace sc
