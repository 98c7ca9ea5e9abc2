/*
 * Compares the trigger contacts of the latest step with the remembered ones and tells the
 * behaviours on both sides about the differences. Contacts become notices first, and hooks run
 * only from deliver(), after the contact set is up to date, because a hook may change components
 * or end contacts. The set holds raw collider pointers, so release() or discard() must run before
 * a collider in it is destroyed; notices hold Refs, which are checked again at delivery.
 */
#include "engine/physics/TriggerTracker.h"

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionTag.h"
#include "engine/physics/RigidBody.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <tuple>

namespace sc {
namespace {

// The cast is unchecked, so a user pointer on an object in this dispatcher must be null or point
// to a CollisionTag.
const CollisionTag* tagOf(const btCollisionObject* object) {
  return static_cast<const CollisionTag*>(object->getUserPointer());
}

// Null when the collider sits on the body's own object, which would otherwise get the same hook
// twice.
Ref<GameObject> bodyObjectOf(const Collider& collider) {
  const RigidBody* body = collider.attachedBody();
  if (!body || &body->gameObject() == &collider.gameObject()) return nullptr;
  return Ref<GameObject>(body->gameObject());
}

void callHooks(GameObject& object, const Ref<Collider>& other, bool entered) {
  // Copied first: a hook may add or remove components.
  std::vector<Ref<Behaviour>> listeners;
  for (const auto& component : object.components())
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) listeners.emplace_back(behaviour);
  // Both ends are looked up again for each listener, since the previous hook may have destroyed or
  // disabled them. Once the other collider is gone there is nothing left to report.
  for (const Ref<Behaviour>& listener : listeners) {
    Behaviour* behaviour = listener.get();
    Collider* otherCollider = other.get();
    if (!otherCollider) return;
    if (!behaviour || !behaviour->isActiveAndEnabled() || behaviour->isDestroyPending()) continue;
    if (entered)
      BehaviourHooks::triggerEnter(*behaviour, *otherCollider);
    else
      BehaviourHooks::triggerExit(*behaviour, *otherCollider);
  }
}

}  // namespace

// Sorting and the binary searches must share this order. It ignores announced, so an old and a new
// record of the same pair compare as equal.
bool TriggerTracker::earlier(const Contact& a, const Contact& b) {
  return std::tie(a.first->serial_, a.second->serial_) < std::tie(b.first->serial_, b.second->serial_);
}

std::vector<TriggerTracker::Contact> TriggerTracker::collect(btCollisionDispatcher& dispatcher) {
  std::vector<Contact> found;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    const CollisionTag* a = tagOf(manifold->getBody0());
    const CollisionTag* b = tagOf(manifold->getBody1());
    if (!a || !b || !(a->trigger || b->trigger)) continue;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      // Bullet also keeps points for shapes that are near but still apart; a positive distance
      // means they do not touch.
      if (point.getDistance() > 0.0f) continue;
      Collider* first = a->colliderAt(point.m_index0);
      Collider* second = b->colliderAt(point.m_index1);
      if (!first || !second || first == second) continue;
      // Gives a pair one form whichever body comes first: serials 7 and 3 are stored as 3, 7.
      if (second->serial_ < first->serial_) std::swap(first, second);
      found.push_back({first, second});
    }
  }
  // A pair can have several contact points, and std::unique only drops neighbours, so the sort has
  // to come first.
  std::sort(found.begin(), found.end(), earlier);
  found.erase(
      std::unique(found.begin(), found.end(),
                  [](const Contact& x, const Contact& y) { return x.first == y.first && x.second == y.second; }),
      found.end());
  return found;
}

// If A-B and B-C were touching and now B-C and C-D are, A-B gets an exit, C-D an enter and B-C
// nothing. Exits are queued before enters.
void TriggerTracker::update(btCollisionDispatcher& dispatcher) {
  std::vector<Contact> now = collect(dispatcher);
  std::vector<Notice> notices;
  for (const Contact& before : touching_)
    if (before.announced && !std::binary_search(now.begin(), now.end(), before, earlier))
      addNotices(notices, before, false);
  for (Contact& contact : now) {
    if (!std::binary_search(touching_.begin(), touching_.end(), contact, earlier)) addNotices(notices, contact, true);
    contact.announced = true;
  }
  // Must happen before deliver(), which looks up enters in touching_; hooks that reach release()
  // then also work on the current set.
  touching_ = std::move(now);
  deliver(notices);
}

// Erasing keeps the rest in order, as the binary searches in update() need.
std::vector<TriggerTracker::Notice> TriggerTracker::release(const Collider& collider) {
  std::vector<Notice> notices;
  std::erase_if(touching_, [&](const Contact& contact) {
    if (contact.first != &collider && contact.second != &collider) return false;
    if (contact.announced) addNotices(notices, contact, false);
    return true;
  });
  return notices;
}

void TriggerTracker::discard(const Collider& collider) {
  std::erase_if(touching_, [&](const Contact& c) { return c.first == &collider || c.second == &collider; });
}

// One notice for each side. The body's object is noted now, because the collider may be gone or
// attached elsewhere by the time of delivery.
void TriggerTracker::addNotices(std::vector<Notice>& notices, const Contact& contact, bool entered) {
  notices.push_back(
      {Ref<Collider>(contact.first), Ref<Collider>(contact.second), bodyObjectOf(*contact.first), entered});
  notices.push_back(
      {Ref<Collider>(contact.second), Ref<Collider>(contact.first), bodyObjectOf(*contact.second), entered});
}

bool TriggerTracker::isTouching(const Collider* first, const Collider* second) const {
  return std::any_of(touching_.begin(), touching_.end(), [&](const Contact& c) {
    return (c.first == first && c.second == second) || (c.first == second && c.second == first);
  });
}

// Exits skip the touching check, since their contacts have already left the set. The body's object
// is looked up only after the collider's own hooks, which may have destroyed it.
void TriggerTracker::deliver(const std::vector<Notice>& notices) const {
  for (const Notice& notice : notices) {
    Collider* self = notice.self.get();
    if (!self || !notice.other) continue;
    // An earlier hook may already have ended this contact.
    if (notice.entered && !isTouching(self, notice.other.get())) continue;
    callHooks(self->gameObject(), notice.other, notice.entered);
    if (GameObject* bodyObject = notice.bodyObject.get()) callHooks(*bodyObject, notice.other, notice.entered);
  }
}

}  // namespace sc
