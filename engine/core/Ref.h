#pragma once
// A non-owning reference to an engine object that reads as null once the object is destroyed.
// Hold these across frames instead of raw pointers.

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

#include <cstddef>
#include <type_traits>

namespace sc {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : pointer_(object) {
    if (object) handle_ = static_cast<const Object*>(object)->handle();
  }
  Ref(T& object) : Ref(&object) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return ObjectRegistry::resolve(handle_) ? pointer_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // Same object (or both null/dead): compares identity, not liveness.
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  template <typename U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  void reset() { *this = Ref(); }
  Handle handle() const { return handle_; }

 private:
  Handle handle_;
  T* pointer_ = nullptr;
};

}  // namespace sc
