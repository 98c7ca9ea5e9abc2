/*
 * Fits a light's orthographic volume round the near part of a camera's view, and owns the depth
 * texture that casters are drawn into. fit() and toTextureSpace() only compute matrices.
 * beginCasters() makes the texture and framebuffer on first use, and endCasters() switches its
 * depth offset off again, so casters are drawn between the two.
 */
#include "engine/gl/GlShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace sc {

namespace {

// Casters up to this far beyond the fitted sphere, towards the light, still cast.
constexpr float kCasterReach = 30.0f;

}  // namespace

GlShadowMap::GlShadowMap() : placeholder_(GlTexture::depthMap(1)) {
  // Depth 1 everywhere: nothing is in front of anything.
  glBindTexture(GL_TEXTURE_2D, placeholder_.id());
  const float farthest = 1.0f;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &farthest);
}

Mat4 GlShadowMap::fit(const Mat4& cameraViewProjection, float nearClip, float farClip, float distance,
                      Vec3 lightDirection, int mapSize) {
  const Mat4 toWorld = glm::inverse(cameraViewProjection);
  // The share of each near-to-far edge to keep: planes at 1 and 101 with a distance of 51 give 50
  // / 100 = 0.5. A distance short of the near plane gives 0.
  const float reach = std::clamp((std::min(distance, farClip) - nearClip) / std::max(farClip - nearClip, 1e-4f), 0.0f, 1.0f);
  std::array<Vec3, 8> corners;
  int n = 0;
  for (float y : {-1.0f, 1.0f})
    for (float x : {-1.0f, 1.0f}) {
      const Vec4 nearPoint = toWorld * Vec4(x, y, -1.0f, 1.0f);
      const Vec4 farPoint = toWorld * Vec4(x, y, 1.0f, 1.0f);
      const Vec3 a = Vec3(nearPoint) / nearPoint.w;
      const Vec3 b = Vec3(farPoint) / farPoint.w;
      corners[n++] = a;
      corners[n++] = a + (b - a) * reach;
    }
  Vec3 center(0.0f);
  for (const Vec3& c : corners) center += c / 8.0f;
  float radius = 0.0f;
  for (const Vec3& c : corners) radius = std::max(radius, glm::length(c - center));
  // Whole texels keep the rasterised edges still; a rounded radius keeps the texel size still.
  radius = std::max(std::ceil(radius), 1.0f);

  const Vec3 direction = glm::normalize(lightDirection);
  // The view matrix needs an up vector that is not parallel to the light, so a nearly vertical
  // light uses kForward.
  const Vec3 up = std::fabs(direction.y) > 0.99f ? kForward : kUp;
  const Mat4 turn = glm::lookAtLH(Vec3(0.0f), direction, up);
  Vec3 inLight = Vec3(turn * Vec4(center, 1.0f));
  // A radius of 20 on 1024 texels makes a texel about 0.039 wide. The turn is a pure rotation
  // about the world origin, so the texel grid stays put while the camera moves.
  const float texel = 2.0f * radius / static_cast<float>(mapSize);
  inLight.x = std::floor(inLight.x / texel) * texel;
  inLight.y = std::floor(inLight.y / texel) * texel;
  center = Vec3(glm::inverse(turn) * Vec4(inLight, 1.0f));

  const Vec3 eye = center - direction * (radius + kCasterReach);
  const Mat4 view = glm::lookAtLH(eye, center, up);
  // With a radius of 20 the eye sits 50 behind the centre, so the sphere spans depths 30 to 70 and
  // the far plane is at 70.
  const Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + kCasterReach);
  return projection * view;
}

Mat4 GlShadowMap::toTextureSpace(const Mat4& lightViewProjection) {
  const Mat4 half = glm::scale(glm::translate(Mat4(1.0f), Vec3(0.5f)), Vec3(0.5f));
  return half * lightViewProjection;
}

bool GlShadowMap::beginCasters() {
  // A failure is remembered, so later calls do not ask the driver again.
  if (failed_) return false;
  if (!target_) {
    map_ = GlTexture::depthMap(kSize);
    target_ = GlFramebuffer::depthOnly(*map_);
    if (!target_) {
      failed_ = true;
      map_.reset();
      return false;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target_->id());
  // glClear obeys both the scissor box and the depth mask, so they are opened up before it.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, kSize, kSize);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  drawn_ = true;
  return true;
}

void GlShadowMap::endCasters() { glDisable(GL_POLYGON_OFFSET_FILL); }

}  // namespace sc
