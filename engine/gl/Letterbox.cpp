/*
 * Compares the surface's shape with the game's in whole numbers, then shrinks only the side that
 * is too long and centres the result.
 */
#include "engine/gl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace sc {

PixelRect Letterbox::fit(int surfaceWidth, int surfaceHeight) {
  if (surfaceWidth <= 0 || surfaceHeight <= 0) return {};
  // Cross-multiplied to compare the ratios without rounding, in long long so large sizes do not
  // overflow. For 1920x1080, 30720 > 9720, so the width becomes 9720 / 16 = 607.5, rounded to 608,
  // and x is 656.
  const long long wide = static_cast<long long>(surfaceWidth) * kAspectHeight;
  const long long tall = static_cast<long long>(surfaceHeight) * kAspectWidth;
  int width = surfaceWidth;
  int height = surfaceHeight;
  if (wide > tall)
    width = std::clamp(static_cast<int>(std::lround(static_cast<double>(tall) / kAspectHeight)), 1, surfaceWidth);
  else
    height = std::clamp(static_cast<int>(std::lround(static_cast<double>(wide) / kAspectWidth)), 1, surfaceHeight);
  return {(surfaceWidth - width) / 2, (surfaceHeight - height) / 2, width, height};
}

}  // namespace sc
