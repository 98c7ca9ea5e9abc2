/*
 * Turns the live cameras, lights and renderers into one frame description and hands it to the
 * backend. afterRoutines moves animators and particles on; render then copies settings and lights,
 * places meshes and sprites once, and culls them for each camera in depth order. Instanced draws
 * queue up between frames and last for a single render call.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace sc {

RenderSystem::RenderSystem(World&) : backend_(std::make_unique<HeadlessBackend>()) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
  // Null falls back to the headless backend, so render can call backend_ without a check.
  backend_ = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
}

void RenderSystem::drawInstancedIndirect(IndirectInstancedDraw request) {
  if (!request.mesh || !request.material || !request.instances || request.instanceCount <= 0) {
    if (!reportedBadInstancedDraw_)
      log::warn("warning: an instanced draw without a mesh, material, instance buffer or instances was dropped");
    reportedBadInstancedDraw_ = true;
    return;
  }
  if (request.instanceCount > request.instances->count()) {
    log::warn("warning: instanced draw of {} cut to the {} instances its buffer holds", request.instanceCount,
              request.instances->count());
    request.instanceCount = request.instances->count();
  }
  instancedRequests_.push_back(std::move(request));
}

void RenderSystem::afterRoutines(World& world) {
  const float scaled = world.time().deltaTime;
  const float unscaled = world.time().unscaledDeltaTime;
  // Particles follow scaled time: a scaled delta of 0 makes their advance return at once, while
  // animators on unscaled time can keep moving.
  animators_.forEach([&](Animator& a) { a.advance(a.usesUnscaledTime() ? unscaled : scaled); });
  particleEffects_.forEach([&](ParticleEffect& p) { p.advance(scaled); });
}

void RenderSystem::render(World& world) {
  frame_.frameIndex = world.time().frameCount;
  frame_.screenSize = world.input().screenSize();
  frame_.settings = settings_;
  frame_.lights.assign(lights_.items().begin(), lights_.items().end());

  placeRenderers();
  camerasByDepth_.assign(cameras_.items().begin(), cameras_.items().end());
  // Lower depths come first, and the stable sort keeps cameras of equal depth in list order:
  // depths 0, -1, 0 for A, B, C give B, A, C.
  std::stable_sort(camerasByDepth_.begin(), camerasByDepth_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  frame_.cameras.resize(camerasByDepth_.size());
  for (std::size_t i = 0; i < camerasByDepth_.size(); ++i) describeCamera(*camerasByDepth_[i], frame_.cameras[i]);

  backend_->drawFrame(frame_);
  // The views hold pointers into instancedRequests_, so both are emptied together once the backend
  // is done.
  instancedRequests_.clear();
  for (CameraView& view : frame_.cameras) view.instanced.clear();
}

void RenderSystem::placeRenderers() {
  placedMeshes_.clear();
  for (MeshRenderer* r : meshRenderers_.items()) {
    // Reset before any camera is described and before the mesh check, so a renderer without a mesh
    // or outside every view ends up not visible.
    r->setVisible(false);
    if (!r->mesh()) continue;
    const Mat4 toWorld = r->transform().localToWorld();
    placedMeshes_.push_back({r, toWorld, r->worldBounds(toWorld)});
  }
  placedSprites_.clear();
  for (SpriteRenderer* s : spriteRenderers_.items()) {
    const Mat4 toWorld = s->transform().localToWorld();
    // A billboard can turn any way, so its box covers its widest side in every direction.
    const Vec3 scale = s->transform().lossyScale();
    // A 2 by 1 sprite scaled by (1, 3) measures 2 and 3, so half is 1.5; abs keeps a mirrored
    // sprite's box from turning negative.
    const float half = 0.5f * std::max(std::abs(s->size().x * scale.x), std::abs(s->size().y * scale.y));
    placedSprites_.push_back({s, toWorld, Bounds{Vec3(toWorld[3]), Vec3(half)}});
  }
}

void RenderSystem::describeCamera(const Camera& camera, CameraView& view) {
  view.clearDraws();
  view.camera = &camera;
  view.view = camera.viewMatrix();
  view.projection = camera.projectionMatrix();
  view.pixelRect = camera.pixelRect();
  view.clearMode = camera.clearMode();
  view.background = camera.backgroundColor();
  // projection * view takes world space to clip space, so the frustum can be tested against the
  // world bounds from placeRenderers.
  const Frustum frustum(view.projection * view.view);
  auto seen = [&](const Component& c, const Bounds& bounds) {
    return camera.seesLayer(c.gameObject().layer()) && frustum.intersects(bounds);
  };

  for (const auto& placed : placedMeshes_)
    if (seen(*placed.renderer, placed.bounds)) {
      view.meshes.push_back({placed.renderer, placed.localToWorld});
      placed.renderer->setVisible(true);
    }
  for (const auto& placed : placedSprites_)
    if (seen(*placed.renderer, placed.bounds)) view.sprites.push_back({placed.renderer, placed.localToWorld});
  // Lines and particles are chosen by layer alone, without a frustum test; a line needs two points
  // to have a segment.
  for (const LineRenderer* line : lineRenderers_.items())
    if (line->pointCount() >= 2 && camera.seesLayer(line->gameObject().layer())) view.lines.push_back(line);
  for (const ParticleEffect* effect : particleEffects_.items())
    if (effect->particleCount() > 0 && camera.seesLayer(effect->gameObject().layer())) view.particles.push_back(effect);
  for (const IndirectInstancedDraw& request : instancedRequests_)
    if (camera.seesLayer(request.layer) && frustum.intersects(request.bounds)) view.instanced.push_back(&request);
}

}  // namespace sc
