/*
 * Computes the sea as a sum of sine waves and offers it in two forms. animateWater evaluates
 * height, normal and colour into a mesh, while setWaveProperties and setWaveMoment pass the same
 * waves and the time to a shader. termsOf prepares a wave for all of them, so mesh and shader
 * start from the same unit direction and wave number.
 */
#include "engine/art/WaterSurface.h"

#include "engine/math/MathUtil.h"

#include <cmath>
#include <string>

namespace sc::art {

namespace {

struct WaveTerms {
  Vec2 unit;
  float k;  // wave number
};

// A zero direction falls back to +x and the wavelength is held to at least 0.01, so neither
// division is by zero. A wavelength of 9 gives k of about 0.698.
WaveTerms termsOf(const WaterWave& wave) {
  const float length = glm::length(wave.direction);
  const Vec2 unit = length > 0.0f ? wave.direction / length : Vec2(1.0f, 0.0f);
  return {unit, 2.0f * kPi / std::max(wave.wavelength, 0.01f)};
}

}  // namespace

std::vector<WaterWave> WaterSettings::defaultWaves() {
  // A long swell towards the shore (-z) and two shorter chops across it.
  return {{{0.1f, -1.0f}, 0.16f, 9.0f, 1.6f}, {{0.8f, -0.6f}, 0.07f, 4.3f, 1.1f}, {{-0.7f, -0.4f}, 0.04f, 2.7f, 0.8f}};
}

float waterHeightAt(Vec2 groundPoint, float seconds, const std::vector<WaterWave>& waves) {
  float height = 0.0f;
  for (const WaterWave& wave : waves) {
    const WaveTerms t = termsOf(wave);
    // Subtracting speed * seconds from the distance along the direction makes the crests travel
    // that way at the wave's speed.
    height += wave.amplitude * std::sin(t.k * (glm::dot(t.unit, groundPoint) - wave.speed * seconds));
  }
  return height;
}

Vec3 waterNormalAt(Vec2 groundPoint, float seconds, const std::vector<WaterWave>& waves) {
  Vec2 slope(0.0f);
  for (const WaterWave& wave : waves) {
    const WaveTerms t = termsOf(wave);
    // The derivative of the height sum along x and z. A change to the formula in waterHeightAt has
    // to be repeated here, or the normals no longer fit the surface.
    slope += t.unit * (wave.amplitude * t.k * std::cos(t.k * (glm::dot(t.unit, groundPoint) - wave.speed * seconds)));
  }
  return glm::normalize(Vec3(-slope.x, 1.0f, -slope.y));
}

// The sum is reached only if all the waves peak together: 0.16 + 0.07 + 0.04 = 0.27 for the
// default waves.
float waterHeightLimit(const std::vector<WaterWave>& waves) {
  float limit = 0.0f;
  for (const WaterWave& wave : waves) limit += std::fabs(wave.amplitude);
  return limit;
}

void setWaveProperties(MaterialProperties& properties, const WaterSettings& settings) {
  Vec4 speeds(0.0f);
  for (std::size_t i = 0; i < WaterSettings::kShaderWaves; ++i) {
    // A wave of no height stands in for a missing one.
    Vec4 wave(1.0f, 0.0f, 0.0f, 0.0f);
    // Waves past kShaderWaves are not sent, though they still count towards the limit set below.
    if (i < settings.waves.size()) {
      const WaveTerms t = termsOf(settings.waves[i]);
      wave = Vec4(t.unit, t.k, settings.waves[i].amplitude);
      speeds[static_cast<int>(i)] = settings.waves[i].speed;
    }
    properties.setVector("_Wave" + std::to_string(i), wave);
  }
  properties.setVector("_WaveSpeeds", speeds);
  properties.setColor("_WaveDeep", settings.deep);
  properties.setColor("_WaveCrest", settings.crest);
  properties.setFloat("_WaveLimit", std::max(waterHeightLimit(settings.waves), 1e-4f));
}

void setWaveMoment(MaterialProperties& properties, float seconds) { properties.setFloat("_WaveTime", seconds); }

UnderwaterSettings underwaterOf(const WaterSettings& settings, float surfaceLevel, Vec2 center) {
  UnderwaterSettings water;
  water.enabled = true;
  water.surfaceLevel = surfaceLevel;
  water.areaMin = center - settings.size * 0.5f;
  water.areaMax = center + settings.size * 0.5f;
  water.color = settings.body;
  water.density = settings.murk;
  return water;
}

Mesh buildWaterSurface(const WaterSettings& settings) {
  Mesh mesh = Mesh::grid(settings.size, settings.cells, settings.cells);
  mesh.setName("Water");
  animateWater(mesh, 0.0f, settings);
  return mesh;
}

void animateWater(Mesh& mesh, float seconds, const WaterSettings& settings) {
  std::vector<Vec3> vertices = mesh.vertices();
  std::vector<Vec3> normals(vertices.size());
  std::vector<Color> colors(vertices.size());
  // The floor keeps the division below defined when there are no waves or all are flat.
  const float limit = std::max(waterHeightLimit(settings.waves), 1e-4f);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 ground(vertices[i].x, vertices[i].z);
    // Heights are replaced, not added to, so the same mesh can be animated again for any moment.
    vertices[i].y = waterHeightAt(ground, seconds, settings.waves);
    normals[i] = waterNormalAt(ground, seconds, settings.waves);
    // Only the upper part of a wave catches the light.
    colors[i] = lerp(settings.deep, settings.crest, smoothStep(0.0f, 1.0f, vertices[i].y / limit));
  }
  // Same vertex count, so the triangles and uvs stay.
  mesh.setVertices(std::move(vertices));
  mesh.setNormals(std::move(normals));
  mesh.setColors(std::move(colors));
}

}  // namespace sc::art
