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
  Color color = {0.86f, 0.74f, 0.52f};
  Color endColor = {0.76f, 0.63f, 0.42f};
};

void applyRopeLook(LineRenderer& line, const RopeLook& look, std::shared_ptr<Material> material);

// One burst of paper scraps of a colour, thrown upwards (along the effect's forward axis) and
// falling back; it plays once.
ParticleSettings confettiSettings(Color color);
// The colours a confetti shower mixes, one effect each.
std::vector<Color> confettiColors();
// The name of every confetti effect's object, under which the renderer is told the picture its
// particles show (the "Art/ConfettiPiece" texture).
inline constexpr std::string_view kConfettiPieceObject = "ConfettiPiece";

}  // namespace sc::art
