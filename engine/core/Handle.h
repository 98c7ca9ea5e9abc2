#pragma once
#include <cstdint>

namespace sc {

// Identifies one engine object for as long as it lives. Generation 0 is never issued, so a
// default-constructed handle is null.
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  constexpr bool isNull() const { return generation == 0; }
  friend constexpr bool operator==(const Handle&, const Handle&) = default;
};

}  // namespace sc
