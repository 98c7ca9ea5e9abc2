#pragma once
// Takes the swimming look off a model that is only shown (the fish jumping in or out of the
// tank): when it starts, its first child goes if that child is the "fish_visual".

#include "engine/core/Behaviour.h"

namespace Kestrel::FishTank {

class DeleteFishVisual : public sc::Behaviour {
 public:
  static constexpr const char* kFishVisual = "fish_visual";

 protected:
  void OnStart() override;
};

}  // namespace Kestrel::FishTank
