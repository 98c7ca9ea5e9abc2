#pragma once
// A trigger volume that tells when the walking fisherman steps in or out: a collider on the
// fisherman's layer entering or leaving it, with the fisherman it belongs to. Each variant has its
// own fisherman, so each has its own kind of zone.

#include "core/LayersUtility.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Brindle::Variants {

template <typename Walker>
class PlayerTriggerZoneOf : public sc::Behaviour {
 public:
  sc::Event<Walker&> OnPlayerEntered;
  sc::Event<Walker&> OnPlayerExited;

 protected:
  void OnTriggerEnter(sc::Collider& other) override {
    if (Walker* walker = walkerOf(other)) OnPlayerEntered.raise(*walker);
  }
  void OnTriggerExit(sc::Collider& other) override {
    if (Walker* walker = walkerOf(other)) OnPlayerExited.raise(*walker);
  }

 private:
  static Walker* walkerOf(sc::Collider& other) {
    sc::GameObject& object = other.gameObject();
    return Gameplay::LayersUtility::IsInPlayerMainLayer(object) ? object.getComponentInParent<Walker>() : nullptr;
  }
};

// A place the fisherman walks to, with the zone it hears him through (its own zone by default).
template <typename Walker>
class BaseTableControllerOf : public sc::Behaviour {
 public:
  sc::Ref<PlayerTriggerZoneOf<Walker>> _playerTriggerZone;

  virtual void ListenPlayerEntered(Walker&) {}
  virtual void ListenPlayerExited(Walker&) {}

 protected:
  void OnCreate() override {
    if (!_playerTriggerZone) _playerTriggerZone = gameObject().template getComponent<PlayerTriggerZoneOf<Walker>>();
    PlayerTriggerZoneOf<Walker>* zone = _playerTriggerZone.get();
    if (!zone) return;
    listen(zone->OnPlayerEntered, [this](Walker& walker) { ListenPlayerEntered(walker); });
    listen(zone->OnPlayerExited, [this](Walker& walker) { ListenPlayerExited(walker); });
  }
};

}  // namespace Brindle::Variants
