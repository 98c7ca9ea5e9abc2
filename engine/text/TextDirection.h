#pragma once

#include <cstdint>

namespace sc {

// Base direction of a paragraph. Auto takes it from the first letter with a strong direction, so
// a Hebrew or Arabic translation reads right to left without anyone saying so.
enum class TextDirection : uint8_t { Auto, LeftToRight, RightToLeft };

}  // namespace sc
