#pragma once
// Fish: a lofted body with a tail, fins and eyes, in one of a few shapes and coloured from the
// species' colours. A fish is one unit long from tail tip to nose, faces +z and is centred on
// the origin.

#include "engine/math/Types.h"
#include "engine/render/Mesh.h"

#include <string_view>

namespace sc::art {

enum class FishShape { Slim, Round, Flat, Long };
enum class FishPattern { Plain, Stripes, Spots };

struct FishColors {
  Color main = {0.95f, 0.55f, 0.20f};
  Color belly = {1.0f, 0.90f, 0.75f};
  Color fin = {0.85f, 0.40f, 0.15f};
  Color accent = {0.35f, 0.20f, 0.10f};

  // The rest worked out from a species' main colour: a pale belly, deeper fins and markings.
  static FishColors fromMain(Color main);
};

struct FishLook {
  FishShape shape = FishShape::Slim;
  FishColors colors;
  FishPattern pattern = FishPattern::Plain;
};

inline constexpr FishShape kFishShapes[] = {FishShape::Slim, FishShape::Round, FishShape::Flat, FishShape::Long};

std::string_view fishShapeName(FishShape shape);
Mesh buildFishMesh(const FishLook& look);
// The same fish for schools drawn by the thousand, where it stands a few pixels long: the body in
// four rings of six sides and the tail fin, about a sixth of the triangles.
Mesh buildSchoolFishMesh(const FishLook& look);

}  // namespace sc::art
