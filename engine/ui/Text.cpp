#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace sc {

void Text::setFontSize(int size) {
  if (size < 1) {
    log::warn("warning: text \"{}\" font size {} is below 1; using 1", gameObject().name(), size);
    size = 1;
  }
  fontSize_ = size;
}

}  // namespace sc
