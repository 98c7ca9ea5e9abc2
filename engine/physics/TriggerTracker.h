#pragma once
// Keeps the set of trigger contacts between fixed steps and turns its changes into
// OnTriggerEnter/OnTriggerExit calls. The physics world owns one.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

class btCollisionDispatcher;

namespace sc {

class Collider;

class TriggerTracker {
 public:
  // One hook call to come: `self`'s object (and its body's object) hears about `other`.
  struct Notice {
    Ref<Collider> self;
    Ref<Collider> other;
    Ref<GameObject> bodyObject;
    bool entered = false;
  };

  // Reads the contacts the last step left in the dispatcher and calls the hooks for the changes.
  void update(btCollisionDispatcher& dispatcher);
  // Drops every contact of a collider that leaves the world and returns the exits it owes;
  // deliver them once the collider is gone from the world.
  std::vector<Notice> release(const Collider& collider);
  // Forgets a collider's contacts without a word (the world is shutting down).
  void discard(const Collider& collider);
  void deliver(const std::vector<Notice>& notices) const;

 private:
  struct Contact {
    Collider* first;
    Collider* second;
    bool announced = false;
  };

  // Contacts are kept sorted by the colliders' order of entry into the world.
  static bool earlier(const Contact& a, const Contact& b);
  static std::vector<Contact> collect(btCollisionDispatcher& dispatcher);
  static void addNotices(std::vector<Notice>& notices, const Contact& contact, bool entered);
  bool isTouching(const Collider* first, const Collider* second) const;

  std::vector<Contact> touching_;
};

}  // namespace sc
