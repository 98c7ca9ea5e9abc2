#pragma once
// The base of behaviours that exist once per scene: Instance finds that one object. The base never
// creates an object; it finds the first live one among the loaded scenes, keeps it while it
// lives, and warns when a scene holds more than one. When its object goes (with its scene, say),
// the next access finds the next scene's object.

#include "core/Runtime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

namespace Kestrel::Pattern {

template <typename T>
class SingletonMB : public sc::Behaviour {
 public:
  static T* Instance() {
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (T* cached = _instance.get()) return cached;
    sc::World& world = Brindle::Gameplay::Runtime::world();
    _instance = world.findObjectOfType<T>();
    if (world.findObjectsOfType<T>().size() >= 2)
      sc::log::warn("[Singleton] An instance of {}", typeName());
    return _instance.get();
  }

  // Activates or deactivates the object that carries Instance, when there is one.
  static void SetActive(bool active) {
    if (T* instance = Instance()) instance->gameObject().setActive(active);
  }

 protected:
  virtual void OnDestroySpecific() {}

  void OnDestroy() override { OnDestroySpecific(); }
  void OnApplicationQuit() override { _isQuitting = true; }

  static inline sc::Ref<T> _instance;
  // Every caller is on the main thread; the lock only guards a look-up from a worker.
  static inline std::recursive_mutex _lock;
  static inline bool _isQuitting = false;

 private:
  static std::string typeName() {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(T).name());
  }
};

}  // namespace Kestrel::Pattern
