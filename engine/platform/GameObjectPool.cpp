/*
 * Lends out objects by moving references between a free list and an in-use list. Both get()
 * overloads try take() first and fall back to build(), then record the result as in use; release()
 * reverses that and parks the object under the root. Objects can be destroyed from outside at any
 * time, so the lists may hold dead references until the next take(), and the counts filter them
 * out.
 */
#include "engine/platform/GameObjectPool.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace sc {

GameObjectPool::GameObjectPool(World& world, std::string templateName, Transform* parent)
    : world_(world), templateName_(std::move(templateName)), parent_(parent), hasParent_(parent != nullptr) {}

bool GameObjectPool::usable(const Ref<GameObject>& object) {
  // An object marked for destruction may still be reachable through its reference, so both tests
  // are needed.
  const GameObject* o = object.get();
  return o && !o->isDestroyPending();
}

Transform& GameObjectPool::rootTransform() {
  // hasParent_ tells a pool that was never given a parent from one whose parent may have gone.
  if (!usable(root_)) {
    // A root that went with its scene (or its parent) is made afresh.
    Transform* parent = hasParent_ ? parent_.get() : nullptr;
    root_ = Ref<GameObject>(world_.createObject(templateName_ + " Pool", parent));
  }
  return root_->transform();
}

GameObject* GameObjectPool::build(const Vec3* position, const Quat* rotation) {
  if (!world_.templates().has(templateName_)) {
    log::error("error: pool has no template named \"{}\"", templateName_);
    return nullptr;
  }
  Transform& root = rootTransform();
  return world_.instantiate(templateName_, position ? *position : root.position(),
                            rotation ? *rotation : root.rotation(), &root);
}

GameObject* GameObjectPool::take() {
  forgetDestroyed();
  if (free_.empty()) return nullptr;
  // Takes from the back, so the most recently released object is reused first.
  GameObject* object = free_.back().get();
  free_.pop_back();
  return object;
}

void GameObjectPool::forgetDestroyed() {
  std::erase_if(free_, [](const Ref<GameObject>& o) { return !usable(o); });
  std::erase_if(inUse_, [](const Ref<GameObject>& o) { return !usable(o); });
}

GameObject* GameObjectPool::get() {
  // A reused object keeps the transform it has in the pool; only a new one is placed at the root's
  // pose.
  GameObject* object = take();
  if (object)
    object->setActive(true);
  else
    object = build(nullptr, nullptr);
  if (object) inUse_.emplace_back(object);
  return object;
}

GameObject* GameObjectPool::get(const Vec3& position, const Quat& rotation) {
  GameObject* object = take();
  if (object) {
    object->transform().setPositionAndRotation(position, rotation);
    object->setActive(true);
  } else {
    object = build(&position, &rotation);
  }
  if (object) inUse_.emplace_back(object);
  return object;
}

void GameObjectPool::release(GameObject& object) {
  const Ref<GameObject> released(object);
  auto out = std::find(inUse_.begin(), inUse_.end(), released);
  if (out == inUse_.end()) {
    if (std::find(free_.begin(), free_.end(), released) == free_.end())
      log::warn("warning: object '{}' was not taken from the pool of \"{}\"; left alone", object.name(), templateName_);
    return;
  }
  // Leaves the in-use list before the destroy test, so a dying object ends up in neither list.
  inUse_.erase(out);
  if (object.isDestroyPending()) return;
  object.setActive(false);
  Transform& root = rootTransform();
  // The object may have been moved elsewhere while in use, or the root may have just been remade.
  if (object.transform().parent() != &root) object.transform().setParent(&root, false);
  free_.push_back(released);
}

void GameObjectPool::prewarm(int count) {
  // With 3 free and a count of 8, five are built. A failed build must stop the loop, since the
  // free count would not grow.
  while (freeCount() < count) {
    GameObject* built = build(nullptr, nullptr);
    if (!built) return;
    built->setActive(false);
    free_.emplace_back(built);
  }
}

int GameObjectPool::freeCount() const {
  return static_cast<int>(std::count_if(free_.begin(), free_.end(), usable));
}

int GameObjectPool::inUseCount() const {
  return static_cast<int>(std::count_if(inUse_.begin(), inUse_.end(), usable));
}

}  // namespace sc
