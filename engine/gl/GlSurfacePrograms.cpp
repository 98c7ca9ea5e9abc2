/*
 * Builds the GLSL programs that surfaces are drawn with, by joining fixed text pieces. A vertex
 * shader is a head, one placement and a shared main; a fragment shader is a head with a lit or
 * unlit main, or an empty main for depth. A request names a look and a placement, which together
 * form a cache key; a miss joins the pieces, links them and stores the result, even when that is
 * null. The pieces depend on one another by name, so a varying, uniform or function renamed in one
 * must be renamed in those that use it.
 */
#include "engine/gl/GlSurfacePrograms.h"

#include <array>

namespace sc {

namespace {

// The version directive has to come first in a GLSL source, so this text starts right after the
// opening parenthesis and the pieces appended to it carry none.
constexpr const char* kVertexHead = R"(#version 430 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uViewProjection;

out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
)";

// Any placement must define placeInstance with this exact signature, since the shared main calls
// it. This one ignores the index and leaves the vertex colour alone.
constexpr const char* kSinglePlacement = R"(
uniform mat4 uModel;
uniform mat3 uNormalMatrix;

void placeInstance(uint index, inout vec3 position, inout vec3 normal, inout vec4 color) {
  position = (uModel * vec4(position, 1.0)).xyz;
  normal = uNormalMatrix * normal;
}
)";

// The "Water" shader: the vertex rides the sum of travelling waves at _WaveTime, over the ground
// point (x, z) of the mesh, which takes the surface's normal and a colour that pales on the
// crests. _Wave<i> holds a wave's unit direction on the ground, its wave number and amplitude.
constexpr const char* kWavesPlacement = R"(
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform float _WaveTime;
uniform vec4 _Wave0;
uniform vec4 _Wave1;
uniform vec4 _Wave2;
uniform vec4 _Wave3;
uniform vec4 _WaveSpeeds;
uniform vec4 _WaveDeep;
uniform vec4 _WaveCrest;
uniform float _WaveLimit;

void placeInstance(uint index, inout vec3 position, inout vec3 normal, inout vec4 color) {
  vec4 waves[4] = vec4[4](_Wave0, _Wave1, _Wave2, _Wave3);
  vec2 ground = position.xz;
  float height = 0.0;
  vec2 slope = vec2(0.0);
  for (int i = 0; i < 4; ++i) {
    vec4 w = waves[i];
    float phase = w.z * (dot(w.xy, ground) - _WaveSpeeds[i] * _WaveTime);
    height += w.w * sin(phase);
    slope += w.xy * (w.w * w.z * cos(phase));
  }
  position.y = height;
  normal = normalize(vec3(-slope.x, 1.0, -slope.y));
  color = mix(_WaveDeep, _WaveCrest, smoothstep(0.0, 1.0, height / _WaveLimit));
  position = (uModel * vec4(position, 1.0)).xyz;
  normal = uNormalMatrix * normal;
}
)";

// Attributes are read-only, so the placement edits local copies. gl_InstanceID counts from 0 in
// every draw, whatever base instance the draw was given.
constexpr const char* kVertexMain = R"(
void main() {
  vec3 position = aPosition;
  vec3 normal = aNormal;
  vec4 color = aColor;
  placeInstance(uint(gl_InstanceID), position, normal, color);
  vWorldPosition = position;
  vNormal = normal;
  vColor = color;
  vUv = aUv;
  gl_Position = uViewProjection * vec4(position, 1.0);
}
)";

// Fog grows with depth along the view direction, not with distance from the eye: where depth times
// density is 1, exp(-1) leaves about 37% of the surface colour.
constexpr const char* kFragmentHead = R"(#version 430 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;

uniform vec4 _BaseColor;
uniform sampler2D _MainTex;
uniform vec3 uEyePosition;
uniform vec3 uViewForward;
uniform int uOrthographic;
uniform int uFogOn;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform int uWaterOn;
uniform float uWaterLevel;
uniform vec4 uWaterArea;
uniform vec3 uWaterColor;
uniform float uWaterDensity;

out vec4 fragColor;

vec3 towardEye() {
  return uOrthographic != 0 ? -uViewForward : uEyePosition - vWorldPosition;
}

vec3 fogged(vec3 color) {
  if (uFogOn == 0) return color;
  float amount = dot(vWorldPosition - uEyePosition, uViewForward) * uFogDensity;
  return mix(uFogColor, color, exp(-amount * amount));
}

// Below the water's surface, inside its area (min x, min z, max x, max z), the deeper the bluer.
vec3 submerged(vec3 color) {
  if (uWaterOn == 0) return color;
  vec2 ground = vWorldPosition.xz;
  if (any(lessThan(ground, uWaterArea.xy)) || any(greaterThan(ground, uWaterArea.zw))) return color;
  float depth = uWaterLevel - vWorldPosition.y;
  if (depth <= 0.0) return color;
  return mix(color, uWaterColor, 1.0 - exp(-depth * uWaterDensity));
}

vec4 albedo() {
  return _BaseColor * vColor * texture(_MainTex, vUv);
}
)";

// Shadow dims only the directional term, so ambient light stays: at strength 0.6 a fully shadowed
// point keeps 0.4 of it. The bias runs from 0.003 at grazing light to 0.0006 face-on. Water tint
// goes on before fog, so fog also covers what is submerged; alpha skips all three.
constexpr const char* kLitMain = R"(
uniform int uFlat;
uniform int uReceiveShadows;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uShadowsOn;
uniform float uShadowStrength;
uniform mat4 uShadowMatrix;
uniform sampler2DShadow uShadowMap;

float lightReaching(float facing) {
  if (uShadowsOn == 0 || uReceiveShadows == 0) return 1.0;
  // An orthographic light: no division by w.
  vec3 p = (uShadowMatrix * vec4(vWorldPosition, 1.0)).xyz;
  if (p.z >= 1.0) return 1.0;
  // Surfaces turned away from the light need a larger bias to keep from shadowing themselves.
  float bias = mix(0.003, 0.0006, facing);
  float lit = texture(uShadowMap, vec3(p.xy, p.z - bias));
  return mix(1.0, lit, uShadowStrength);
}

vec3 surfaceNormal() {
  if (uFlat != 0) {
    vec3 n = normalize(cross(dFdx(vWorldPosition), dFdy(vWorldPosition)));
    return dot(n, towardEye()) < 0.0 ? -n : n;
  }
  vec3 n = normalize(vNormal);
  return gl_FrontFacing ? n : -n;
}

void main() {
  vec4 surface = albedo();
  vec3 n = surfaceNormal();
  float facing = max(dot(n, uToLight), 0.0);
  vec3 light = uAmbient + uLightColor * facing * lightReaching(facing);
  fragColor = vec4(fogged(submerged(surface.rgb * light)), surface.a);
}
)";

constexpr const char* kUnlitMain = R"(
void main() {
  vec4 surface = albedo();
  fragColor = vec4(fogged(submerged(surface.rgb)), surface.a);
}
)";

// Writes no colour; the depth the rasteriser produces is the whole result.
constexpr const char* kDepthFragment = R"(#version 430 core
void main() {}
)";

// Each look needs a letter of its own, because the letter starts the cache key and two looks
// sharing one would get each other's programs.
char lookLetter(SurfaceLook look) {
  switch (look) {
    case SurfaceLook::Lit:
      return 'L';
    case SurfaceLook::Unlit:
      return 'U';
    case SurfaceLook::Depth:
      return 'D';
  }
  return '?';
}

std::string fragmentSource(SurfaceLook look) {
  switch (look) {
    case SurfaceLook::Lit:
      return std::string(kFragmentHead) + kLitMain;
    case SurfaceLook::Unlit:
      return std::string(kFragmentHead) + kUnlitMain;
    case SurfaceLook::Depth:
      break;
  }
  return kDepthFragment;
}

}  // namespace

// Depth takes the waves too, so the shadow of a water mesh follows its moved vertices. The name
// must match exactly; other shaders get the single placement.
GlShaderProgram* GlSurfacePrograms::forMesh(SurfaceLook look, std::string_view shaderName) {
  return get(look, shaderName == kWaterShader ? kWavesPlacementName : std::string_view());
}

// A case-sensitive prefix test that never yields Depth; an empty or unknown name counts as Lit.
SurfaceLook GlSurfacePrograms::lookOf(std::string_view shaderName) {
  return shaderName.starts_with("Unlit") ? SurfaceLook::Unlit : SurfaceLook::Lit;
}

// The returned pointer stays owned by the map and remains valid as entries are added.
GlShaderProgram* GlSurfacePrograms::get(SurfaceLook look, std::string_view placement) {
  std::string key(1, lookLetter(look));
  key += placement;
  auto it = programs_.find(key);
  // A failed build is stored as null, so later requests find it and do not compile again. For
  // example, Lit with the waves has the key "LSurface/Waves".
  if (it == programs_.end()) it = programs_.emplace(std::move(key), build(look, placement)).first;
  return it->second.get();
}

std::unique_ptr<GlShaderProgram> GlSurfacePrograms::build(SurfaceLook look, std::string_view placement) const {
  // The waves name is caught here and never reaches the library, whose text supplies the remaining
  // placements.
  const std::string placing = placement.empty()                 ? std::string(kSinglePlacement)
                              : placement == kWavesPlacementName ? std::string(kWavesPlacement)
                                                                 : library_.placement(placement);
  const std::array<GlShaderStage, 2> stages = {
      GlShaderStage{GL_VERTEX_SHADER, std::string(kVertexHead) + placing + kVertexMain},
      GlShaderStage{GL_FRAGMENT_SHADER, fragmentSource(look)}};
  const std::string name = placement.empty() ? "surface" : "surface/" + std::string(placement);
  std::optional<GlShaderProgram> program = GlShaderProgram::build(name, stages);
  if (!program) return nullptr;
  // Sampler units persist in the program, so setting them once is enough. Both would otherwise
  // default to unit 0, and GL rejects a draw whose samplers of different types share a unit.
  // Programs lacking either sampler ignore the call.
  program->setInt("uShadowMap", kShadowMapUnit);
  program->setInt("_MainTex", kMainTextureUnit);
  return std::make_unique<GlShaderProgram>(std::move(*program));
}

}  // namespace sc
