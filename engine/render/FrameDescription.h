#pragma once
// Everything one frame draws, gathered by the render system and handed to the backend. The
// pointers are only good for the duration of that hand-over.

#include "engine/math/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/IndirectInstancedDraw.h"
#include "engine/render/RenderSettings.h"

#include <vector>

namespace sc {

class Light;
class LineRenderer;
class MeshRenderer;
class ParticleEffect;
class SpriteRenderer;

struct MeshDraw {
  const MeshRenderer* renderer = nullptr;
  Mat4 localToWorld{1.0f};
};

struct SpriteDraw {
  const SpriteRenderer* renderer = nullptr;
  Mat4 localToWorld{1.0f};
};

// What one camera sees, already culled by its layer mask (and, for meshes, sprites and instanced
// draws, by its view).
struct CameraView {
  const Camera* camera = nullptr;
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Rect pixelRect;
  CameraClear clearMode = CameraClear::Skybox;
  Color background;
  std::vector<MeshDraw> meshes;
  std::vector<SpriteDraw> sprites;
  std::vector<const LineRenderer*> lines;
  std::vector<const ParticleEffect*> particles;
  std::vector<const IndirectInstancedDraw*> instanced;

  void clearDraws() {
    meshes.clear();
    sprites.clear();
    lines.clear();
    particles.clear();
    instanced.clear();
  }
};

struct FrameDescription {
  int frameIndex = 0;
  Vec2 screenSize{0.0f};
  RenderSettings settings;
  std::vector<const Light*> lights;
  // Lowest depth first, which is the order to draw them in.
  std::vector<CameraView> cameras;
};

}  // namespace sc
