#pragma once
// Reuses objects built from one template instead of building and destroying them again and
// again. Every object of the pool lives under the pool's root object; a released object is
// deactivated and waits there for the next get(). An object destroyed by someone else simply
// drops out of the pool.
//
//   GameObjectPool splashes(world, "Splash");
//   splashes.prewarm(8);
//   GameObject* splash = splashes.get(hitPoint, identityRotation());
//   ...
//   splashes.release(*splash);

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

#include <string>
#include <vector>

namespace sc {

class World;

class GameObjectPool {
 public:
  // The root, named "<template> Pool", is made under `parent` (or at the top of the active scene)
  // when the pool first needs it.
  GameObjectPool(World& world, std::string templateName, Transform* parent = nullptr);

  // An active object: a released one if there is any, else a newly built one. Null (and a log
  // line) when the template does not exist.
  GameObject* get();
  // Placed before it is activated, so its enable hooks already see the new pose.
  GameObject* get(const Vec3& position, const Quat& rotation);
  // Deactivates the object and keeps it for reuse. Objects that are not out of this pool are
  // left alone (with a log line); releasing one twice does nothing more.
  void release(GameObject& object);
  // Builds objects until at least `count` wait unused.
  void prewarm(int count);

  int freeCount() const;
  int inUseCount() const;
  const std::string& templateName() const { return templateName_; }
  GameObject* root() const { return root_.get(); }

 private:
  static bool usable(const Ref<GameObject>& object);
  // The next unused object, dropping any that were destroyed meanwhile.
  GameObject* take();
  void forgetDestroyed();
  // At the root's pose unless one is given.
  GameObject* build(const Vec3* position, const Quat* rotation);
  Transform& rootTransform();

  World& world_;
  std::string templateName_;
  Ref<Transform> parent_;
  bool hasParent_;
  Ref<GameObject> root_;
  std::vector<Ref<GameObject>> free_;
  std::vector<Ref<GameObject>> inUse_;
};

}  // namespace sc
