#pragma once
// What a net offers the targets it holds: where its content sits right now. The net behaviour
// implements it; a held target follows that point every frame.

#include "engine/math/Types.h"

namespace Brindle::Gameplay {

class NetContentHolder {
 public:
  virtual sc::Vec3 NetContentPoint() const = 0;

 protected:
  ~NetContentHolder() = default;
};

}  // namespace Brindle::Gameplay
