/*
 * Holds stored sizes at 1 or more; a font size that had to be raised is logged, a best-fit minimum
 * is raised silently.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace sc {

void Text::setFontSize(int size) {
  if (size < 1) {
    log::warn("warning: text \"{}\" font size {} is below 1; using 1", gameObject().name(), size);
    size = 1;
  }
  fontSize_ = size;
}

void Text::setBestFit(bool bestFit, int minFontSize) {
  bestFit_ = bestFit;
  minFontSize_ = std::max(minFontSize, 1);
}

}  // namespace sc
