#pragma once
// The fisherman's body parts, each modelled in the space of the joint it turns with (see
// FishermanRig): limbs hang down from their joint, the torso and head rise from theirs.

#include "engine/art/FishermanRig.h"
#include "engine/render/Mesh.h"

#include <optional>
#include <string_view>

namespace sc::art {

// What the fisherman wears on his head: the wide sun hat of his everyday look, or a costume's.
enum class HatStyle { SunHat, Cap, Tricorn, CaptainCap, DivingMask, ChefHat, PithHelmet, SailorCap };
// Overalls over the shirt, or the shirt alone; a striped shirt takes the accent colour for its stripes.
enum class Outfit { Overalls, Shirt, StripedShirt, Jacket };

struct FishermanLook {
  Color skin = {0.96f, 0.76f, 0.60f};
  Color shirt = {0.93f, 0.42f, 0.16f};
  Color trousers = {0.20f, 0.33f, 0.55f};
  Color boots = {0.98f, 0.80f, 0.20f};
  Color hat = {0.98f, 0.80f, 0.20f};
  // A hat band, a jacket's buttons, a shirt's stripes, a mask's glass.
  Color accent = {0.55f, 0.36f, 0.12f};
  HatStyle hatStyle = HatStyle::SunHat;
  Outfit outfit = Outfit::Overalls;

  friend bool operator==(const FishermanLook&, const FishermanLook&) = default;
};

// Every joint has a part.
Mesh buildFishermanPart(FishermanJoint joint, const FishermanLook& look = {});
// Sits on the head at kHatOffset from the head's joint, shaped by the look's hat style.
Mesh buildFishermanHat(const FishermanLook& look = {});
inline constexpr Vec3 kHatOffset{0.0f, 0.28f, 0.0f};

// The names designer data gives the styles ("SunHat", "StripedShirt", ...); unknown: nullopt.
std::optional<HatStyle> hatStyleNamed(std::string_view name);
std::optional<Outfit> outfitNamed(std::string_view name);

}  // namespace sc::art
