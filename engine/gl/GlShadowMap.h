#pragma once
// The scene's depth as the directional light sees it, over the part of a camera's view nearer
// than the shadow distance. The map's square is fitted round a sphere holding that part of the
// view and moves in whole texels, so shadows do not shimmer as the camera moves.

#include "engine/gl/GlFramebuffer.h"
#include "engine/gl/GlTexture.h"
#include "engine/math/Types.h"

#include <optional>

namespace sc {

class GlShadowMap {
 public:
  // Enough for a phone-sized picture; each texel costs fill rate twice a frame (clear and casters).
  static constexpr int kSize = 1024;

  GlShadowMap();

  // World space to the light's clip space, covering the view of `cameraViewProjection` between
  // its clip planes `nearClip`..`farClip`, cut at `distance`. `lightDirection` is the way the light travels.
  static Mat4 fit(const Mat4& cameraViewProjection, float nearClip, float farClip, float distance,
                  Vec3 lightDirection, int mapSize = kSize);
  // Clip space to the map's texture space, for sampling.
  static Mat4 toTextureSpace(const Mat4& lightViewProjection);

  // Binds the map as the target, cleared, with depth offset for its casters. False when the
  // driver gives no depth target (then there are no shadows).
  bool beginCasters();
  void endCasters();

  // The map to sample: the real one once drawn, else a tiny one where everything is lit.
  const GlTexture& sampled() const { return drawn_ ? *map_ : placeholder_; }
  void forget() { drawn_ = false; }

 private:
  GlTexture placeholder_;
  std::optional<GlTexture> map_;
  std::optional<GlFramebuffer> target_;
  bool failed_ = false;
  bool drawn_ = false;
};

}  // namespace sc
