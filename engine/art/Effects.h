#pragma once
// Looks for the rope (a line strip) and the confetti burst (particles).

#include "engine/math/Types.h"
#include "engine/render/ParticleEffect.h"

#include <memory>
#include <string_view>
#include <vector>

namespace sc {
class LineRenderer;
class Material;
}  // namespace sc

namespace sc::art {

struct RopeLook {
  float width = 0.045f;
  // The far end, at the net, thins a little so the rope reads as going away.
  float endWidth = 0.035f;
  // Pale strands: the material's colour (its band, see GearLooks.h) gives the rope its colour.
  Color color = {1.0f, 1.0f, 1.0f};
  Color endColor = {0.88f, 0.88f, 0.88f};
};

void applyRopeLook(LineRenderer& line, const RopeLook& look, std::shared_ptr<Material> material);

// One burst of paper scraps of a colour, thrown upwards (along the effect's forward axis) and
// falling back; it plays once.
ParticleSettings confettiSettings(Color color);
// A burst of glints of a colour all round, hanging in the air as they fade: an upgrade bought,
// a refill paid, a fish revealed. It plays once. A non-zero seed keeps the world's random source
// untouched (see ParticleSettings::seed).
ParticleSettings sparkleSettings(Color color, uint64_t seed = 0);
// A puff of hearts rising from a point and fading: a fish petted to the end. It plays once.
ParticleSettings loveBurstSettings();
// The object name under which the love burst's particles show hearts (the "Art/Heart" texture).
inline constexpr std::string_view kLoveHeartObject = "LoveHeart";
// The colours a confetti shower mixes, one effect each.
std::vector<Color> confettiColors();
// The name of every confetti effect's object, under which the renderer is told the picture its
// particles show (the "Art/ConfettiPiece" texture).
inline constexpr std::string_view kConfettiPieceObject = "ConfettiPiece";

}  // namespace sc::art
