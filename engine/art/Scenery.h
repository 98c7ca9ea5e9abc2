#pragma once
// The places the game is set in: the beach the fisherman stands on, the sea bed under the water,
// and the islands and boat of the map. The beach runs along x with the land behind (-z) and the
// sea ahead (+z); the water line is at y = 0 and z = 0.

#include "engine/math/Types.h"
#include "engine/render/Mesh.h"

#include <cstdint>

namespace sc::art {

struct ShoreSettings {
  float width = 60.0f;
  // How far the beach reaches inland from the water line, and how far it slopes on under water.
  float inland = 10.0f;
  float underwater = 3.0f;
  float height = 0.6f;  // of the dry sand above the water
  int cellsAcross = 40;
  int cellsDeep = 10;
};

struct SeaBedSettings {
  Vec2 size{60.0f, 50.0f};
  float depth = 3.0f;  // below the water's rest level
  int cells = 32;
  int rocks = 14;
  std::uint64_t seed = 11;
};

Mesh buildShorelineMesh(const ShoreSettings& settings = {});
// Starts where the beach's slope ends (z = 0) and runs out to sea; rocks are scattered on it.
Mesh buildSeaBedMesh(const SeaBedSettings& settings = {});
// A sandy mound about 8 units across with grass on top and a palm; it stands on y = 0.
Mesh buildIslandMesh(std::uint64_t seed = 3);
// A rowing boat about 3 units long, bow towards +z, its waterline at y = 0.
Mesh buildBoatMesh(Color hull = {0.86f, 0.30f, 0.24f});

}  // namespace sc::art
