#pragma once
// The sea: a flat grid in the x-z plane whose heights follow a sum of travelling sine waves.
// animateWater moves every vertex to the surface at a moment and gives it the surface's normal
// and a colour that pales on the crests. On screen the "Water" shader does the same per vertex
// from the wave properties below, so the processor leaves the moving mesh alone.

#include "engine/math/Types.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"

#include <vector>

namespace sc::art {

struct WaterWave {
  Vec2 direction{1.0f, 0.0f};  // along the ground (x, z); need not be unit
  float amplitude = 0.1f;      // world units
  float wavelength = 6.0f;     // world units
  float speed = 1.0f;          // world units a second
};

struct WaterSettings {
  Vec2 size{60.0f, 60.0f};
  int cells = 48;
  // The surface is thin enough to see what swims just under it; the water below gives the depth
  // its colour (`body`, as lit, thickening by `murk` per unit of depth: see UnderwaterSettings).
  Color deep = {0.05f, 0.36f, 0.62f, 0.35f};
  Color crest = {0.55f, 0.85f, 0.95f, 0.55f};
  Color body = {0.1f, 0.45f, 0.8f, 1.0f};
  float murk = 0.9f;
  std::vector<WaterWave> waves = defaultWaves();

  static std::vector<WaterWave> defaultWaves();
  // The "Water" shader moves the surface by this many waves at most: the first ones.
  static constexpr std::size_t kShaderWaves = 4;
};

Mesh buildWaterSurface(const WaterSettings& settings = {});
// Vertices keep their x and z; heights, normals and colours are those of the surface at `seconds`.
void animateWater(Mesh& mesh, float seconds, const WaterSettings& settings = {});

// What the "Water" shader reads: the waves and colours of the settings (once), and the moment of
// the game the surface shows (every frame).
void setWaveProperties(MaterialProperties& properties, const WaterSettings& settings);
void setWaveMoment(MaterialProperties& properties, float seconds);

// The body of water under a surface of these settings whose rest level is `surfaceLevel` and whose
// centre is `center` on the ground (x, z).
UnderwaterSettings underwaterOf(const WaterSettings& settings, float surfaceLevel, Vec2 center);

// Height of the surface above its rest level, and its unit normal, at a ground point.
float waterHeightAt(Vec2 groundPoint, float seconds, const std::vector<WaterWave>& waves);
Vec3 waterNormalAt(Vec2 groundPoint, float seconds, const std::vector<WaterWave>& waves);
// No point of the surface rises or falls further than this from its rest level.
float waterHeightLimit(const std::vector<WaterWave>& waves);

}  // namespace sc::art
