#pragma once
// The fish tank: its glass, the frame round the glass and the decorations a player buys for it.
// Decorations stand on y = 0 and are about a unit tall.

#include "engine/math/Types.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <string_view>

namespace sc::art {

enum class Decoration { Rock, Castle, Plant, Shell, Chest };

inline constexpr Decoration kDecorations[] = {Decoration::Rock, Decoration::Castle, Decoration::Plant,
                                              Decoration::Shell, Decoration::Chest};

std::string_view decorationName(Decoration decoration);

// Four walls and a floor pane, open at the top, standing on y = 0 and centred on x and z. The
// panes are meant for a transparent material.
Mesh buildTankGlassMesh(Vec3 size = {6.0f, 3.5f, 3.0f});
// Dark edges along the glass and a sand floor inside it.
Mesh buildTankFrameMesh(Vec3 size = {6.0f, 3.5f, 3.0f});
Mesh buildDecorationMesh(Decoration decoration, std::uint64_t seed = 5);

}  // namespace sc::art
