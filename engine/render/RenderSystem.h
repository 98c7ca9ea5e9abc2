#pragma once
// The rendering service of a world. Cameras, renderers, lights, animators and particle effects
// register themselves here while they are live. Each frame the system
//   - after routines: advances animators and particle effects by the frame time
//   - at the render stage: gathers what every camera sees into a FrameDescription and hands it
//     to the backend, then forgets the frame's instanced-draw requests.
// The backend is headless until a windowed runner installs the GPU one.

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Bounds.h"
#include "engine/render/ComputeKernel.h"
#include "engine/render/FrameDescription.h"
#include "engine/render/IndirectInstancedDraw.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrackedList.h"

#include <memory>
#include <string_view>
#include <vector>

namespace sc {

class Animator;
class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleEffect;
class SpriteRenderer;

class RenderSystem final : public WorldSystem {
 public:
  explicit RenderSystem(World& world);
  ~RenderSystem() override;

  RenderSettings& settings() { return settings_; }
  const RenderSettings& settings() const { return settings_; }

  RenderBackend& backend() { return *backend_; }
  // Null puts the headless backend back.
  void setBackend(std::unique_ptr<RenderBackend> backend);
  std::unique_ptr<ComputeKernel> createKernel(std::string_view name) { return backend_->createKernel(name); }

  // Queues an instanced draw for this frame only. Requests missing a mesh, material or buffer,
  // or with no instances, are dropped with a log line; counts past the buffer are cut to it.
  void drawInstancedIndirect(IndirectInstancedDraw request);

  // The frame most recently handed to the backend. Its pointers are not kept alive: read it
  // before anything it names is destroyed. Instanced draws are gone from it once drawn.
  const FrameDescription& lastFrame() const { return frame_; }

  const std::vector<Camera*>& cameras() const { return cameras_.items(); }
  const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_.items(); }
  const std::vector<Light*>& lights() const { return lights_.items(); }

  // Components call this as they become live (true) and stop being live (false).
  template <typename T>
  static void follow(World& world, T& component, bool live) {
    if (live)
      world.system<RenderSystem>().track(component, true);
    else if (RenderSystem* system = world.findSystem<RenderSystem>())
      system->track(component, false);
  }

  void track(Camera& camera, bool live) { update(cameras_, camera, live); }
  void track(MeshRenderer& renderer, bool live) { update(meshRenderers_, renderer, live); }
  void track(SpriteRenderer& renderer, bool live) { update(spriteRenderers_, renderer, live); }
  void track(LineRenderer& renderer, bool live) { update(lineRenderers_, renderer, live); }
  void track(Light& light, bool live) { update(lights_, light, live); }
  void track(Animator& animator, bool live) { update(animators_, animator, live); }
  void track(ParticleEffect& effect, bool live) { update(particleEffects_, effect, live); }

  void afterRoutines(World& world) override;
  void render(World& world) override;

 private:
  // A renderer's placement, worked out once a frame and shared by every camera.
  template <typename T>
  struct Placed {
    T* renderer;
    Mat4 localToWorld;
    Bounds bounds;
  };

  template <typename T>
  static void update(TrackedList<T>& list, T& item, bool live) {
    if (live)
      list.add(item);
    else
      list.remove(item);
  }

  void placeRenderers();
  void describeCamera(const Camera& camera, CameraView& view);

  RenderSettings settings_;
  std::unique_ptr<RenderBackend> backend_;
  FrameDescription frame_;
  std::vector<IndirectInstancedDraw> instancedRequests_;
  bool reportedBadInstancedDraw_ = false;

  TrackedList<Camera> cameras_;
  TrackedList<MeshRenderer> meshRenderers_;
  TrackedList<SpriteRenderer> spriteRenderers_;
  TrackedList<LineRenderer> lineRenderers_;
  TrackedList<Light> lights_;
  TrackedList<Animator> animators_;
  TrackedList<ParticleEffect> particleEffects_;

  std::vector<Camera*> camerasByDepth_;
  std::vector<Placed<MeshRenderer>> placedMeshes_;
  std::vector<Placed<SpriteRenderer>> placedSprites_;
};

}  // namespace sc
