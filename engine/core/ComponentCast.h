#pragma once
// componentCast<T>(component): what dynamic_cast<T*> answers, without its walk through the type
// hierarchy on every call. Where T lies inside an object depends only on the object's own type, so
// the answer (T's offset in the whole object, or none) is worked out once per pair of types and
// looked up from then on. Each thread keeps its own table.

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace sc {

namespace component_cast_detail {

inline constexpr std::ptrdiff_t kNoSuchBase = PTRDIFF_MIN;

template <typename T, typename From>
std::ptrdiff_t offsetOf(From& object) {
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const std::type_info* type = &typeid(object);
  auto found = offsets.find(type);
  if (found == offsets.end()) {
    T* typed = dynamic_cast<T*>(&object);
    const std::ptrdiff_t offset =
        typed ? reinterpret_cast<const char*>(typed) - static_cast<const char*>(dynamic_cast<const void*>(&object))
              : kNoSuchBase;
    found = offsets.emplace(type, offset).first;
  }
  return found->second;
}

}  // namespace component_cast_detail

template <typename T, typename From>
T* componentCast(From* object) {
  static_assert(std::is_polymorphic_v<From>);
  using Target = std::remove_const_t<T>;
  if (!object) return nullptr;
  auto& whole = const_cast<std::remove_const_t<From>&>(*object);
  const std::ptrdiff_t offset = component_cast_detail::offsetOf<Target>(whole);
  if (offset == component_cast_detail::kNoSuchBase) return nullptr;
  return reinterpret_cast<Target*>(static_cast<char*>(dynamic_cast<void*>(&whole)) + offset);
}

}  // namespace sc
