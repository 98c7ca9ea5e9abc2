#pragma once
// The fisherman's body parts, each modelled in the space of the joint it turns with (see
// FishermanRig): limbs hang down from their joint, the torso and head rise from theirs.

#include "engine/art/FishermanRig.h"
#include "engine/render/Mesh.h"

#include <optional>

namespace sc::art {

struct FishermanLook {
  Color skin = {0.96f, 0.76f, 0.60f};
  Color shirt = {0.93f, 0.42f, 0.16f};
  Color trousers = {0.20f, 0.33f, 0.55f};
  Color boots = {0.98f, 0.80f, 0.20f};
  Color hat = {0.98f, 0.80f, 0.20f};

  friend bool operator==(const FishermanLook&, const FishermanLook&) = default;
};

// Every joint has a part.
Mesh buildFishermanPart(FishermanJoint joint, const FishermanLook& look = {});
// Sits on the head at kHatOffset from the head's joint.
Mesh buildFishermanHat(const FishermanLook& look = {});
inline constexpr Vec3 kHatOffset{0.0f, 0.28f, 0.0f};

}  // namespace sc::art
