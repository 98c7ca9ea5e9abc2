#pragma once
// The renderer's own GLSL and the programs built from it, one per look and placement, built the
// first time they are asked for. Every program reads GlMesh's vertex attributes and these
// uniforms (world space throughout):
//   uViewProjection, uEyePosition, uViewForward, uOrthographic    the view
//   uToLight, uLightColor, uAmbient                                 light (colour times intensity)
//   uShadowsOn, uShadowMatrix, uShadowStrength, uShadowMap          shadows (texture unit 0)
//   uFogOn, uFogColor, uFogDensity                                  exponential-squared fog
//   uWaterOn, uWaterLevel, uWaterArea, uWaterColor, uWaterDensity   the colour of a body of water
//                                                                   on what lies under its surface
//   _BaseColor, _MainTex (texture unit 1), uFlat, uReceiveShadows   the surface
// A single draw is placed by uModel and uNormalMatrix; instanced draws by a ShaderLibrary
// placement reading the instance buffer at binding 0. A single draw of the "Water" shader also
// moves its vertices by the waves its material properties give (see WaterSurface.h).

#include "engine/gl/GlShaderProgram.h"
#include "engine/gl/ShaderLibrary.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace sc {

enum class SurfaceLook { Lit, Unlit, Depth };

class GlSurfacePrograms {
 public:
  static constexpr int kShadowMapUnit = 0;
  static constexpr int kMainTextureUnit = 1;
  // Further textures a program samples by material property name start here.
  static constexpr int kFirstFreeUnit = 2;
  static constexpr std::string_view kWaterShader = "Water";


  explicit GlSurfacePrograms(const ShaderLibrary& library) : library_(library) {}

  // `placement` empty: one draw at uModel; otherwise a placement name of the ShaderLibrary.
  // Null when the program does not build (reported once).
  GlShaderProgram* get(SurfaceLook look, std::string_view placement = {});
  // The program of a single mesh draw of a material shader: its look, or its shadow (Depth).
  GlShaderProgram* forMesh(SurfaceLook look, std::string_view shaderName);

  // Material shaders whose name starts with "Unlit" are drawn without light.
  static SurfaceLook lookOf(std::string_view shaderName);

 private:
  static constexpr std::string_view kWavesPlacementName = "Surface/Waves";

  std::unique_ptr<GlShaderProgram> build(SurfaceLook look, std::string_view placement) const;

  const ShaderLibrary& library_;
  std::map<std::string, std::unique_ptr<GlShaderProgram>, std::less<>> programs_;
};

}  // namespace sc
