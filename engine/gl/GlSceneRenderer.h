#pragma once
// Draws what one camera sees into the bound surface, inside the camera's rectangle:
//   1. the camera's clear (a skybox clears to the background colour, like a solid colour)
//   2. with shadows on (shadow distance above 0 and a first light that casts them) the shadow
//      map of that light, from every opaque caster the camera sees
//   3. the queues up to 2500 in queue order, grouped by program and material
//   4. the queues above 2500 in queue order; within one, by sorting order (sprites), then
//      back to front
// Meshes hide their back faces (a face is seen from the side its corners run clockwise);
// ribbons, sprites and particles show both. Blended surfaces test depth but do not write it.

#include "engine/gl/FacingGeometry.h"
#include "engine/gl/GlBuffer.h"
#include "engine/gl/GlBufferMirror.h"
#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlPosedMeshes.h"
#include "engine/gl/GlShadowMap.h"
#include "engine/gl/GlSurfacePrograms.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/gl/Letterbox.h"
#include "engine/gl/ParticleLooks.h"
#include "engine/gl/PoseLibrary.h"
#include "engine/gl/ShaderLibrary.h"
#include "engine/render/FrameDescription.h"
#include "engine/render/Material.h"

#include <vector>

namespace sc {

class GlSceneRenderer {
 public:
  GlSceneRenderer(TextureLibrary& textures, const ShaderLibrary& shaders, const PoseLibrary& poses,
                  const ParticleLooks& particleLooks, GlBufferMirror& buffers);

  // `frameNumber` counts the frames drawn, so posed meshes are posed once a frame.
  void draw(const CameraView& view, const FrameDescription& frame, const PixelRect& area, GLuint framebuffer,
            int frameNumber);
  void endFrame(int frameNumber);

  GlTextureCache& textures() { return textures_; }
  std::size_t cachedMeshCount() const { return meshes_.size() + posed_.size(); }

 private:
  enum class ItemKind { Mesh, Instanced, Facing };

  struct Item {
    ItemKind kind = ItemKind::Mesh;
    int queue = Material::kOpaqueQueue;
    int sortingOrder = 0;
    float distance = 0.0f;
    bool blended = false;
    bool additive = false;
    bool cullBack = true;
    bool flat = false;
    bool castsShadows = false;
    bool receivesShadows = true;
    GlShaderProgram* program = nullptr;
    GlShaderProgram* casterProgram = nullptr;
    const Material* material = nullptr;
    const MaterialProperties* overrides = nullptr;
    const GlTexture* texture = nullptr;
    const GlMesh* mesh = nullptr;
    Mat4 localToWorld{1.0f};
    Mat4 normalMatrix{1.0f};
    const IndirectInstancedDraw* instanced = nullptr;
    IndexRange range;
  };

  // What every program of one pass reads.
  struct ViewSetup {
    Mat4 viewProjection{1.0f};
    Vec3 toLight{0.0f, 1.0f, 0.0f};
    Vec3 lightColor{0.0f};
    Vec3 ambient{0.0f};
    bool shadows = false;
    Mat4 lightViewProjection{1.0f};
    float shadowStrength = 0.0f;
    bool fog = false;
    Vec3 fogColor{0.0f};
    float fogDensity = 0.0f;
    UnderwaterSettings underwater;
  };

  void clear(const CameraView& view);
  ViewSetup setupFor(const CameraView& view, const FrameDescription& frame) const;

  void gather(const CameraView& view, int frameNumber);
  void gatherMeshes(const CameraView& view, int frameNumber);
  void gatherInstanced(const CameraView& view);
  void gatherLines(const CameraView& view);
  void gatherSprites(const CameraView& view);
  void gatherParticles(const CameraView& view);
  Item& addSurface(ItemKind kind, const Material& material, const Vec3& position);
  const GlMesh* meshFor(const MeshRenderer& renderer, int frameNumber);
  void sortItems();

  bool drawCasters(const ViewSetup& setup);
  void drawSurfaces(const ViewSetup& setup);
  void prepare(GlShaderProgram& program, const ViewSetup& setup, bool casterPass);
  void applyState(const Item& item);
  void drawItem(const Item& item, GlShaderProgram& program);
  void bindMaterial(const GlShaderProgram& program, const Item& item);

  const ShaderLibrary& shaders_;
  const PoseLibrary& poses_;
  const ParticleLooks& particleLooks_;
  GlBufferMirror& buffers_;
  GlSurfacePrograms programs_;
  GlTextureCache textures_;
  GlMeshCache meshes_;
  GlPosedMeshes posed_;
  GlShadowMap shadowMap_;
  FacingGeometry facing_;
  GlMesh facingMesh_;
  GlBuffer indirect_;
  Material plainMaterial_{"Standard", "Default"};
  Material facingMaterial_{"Unlit", "Default Facing"};

  ViewPoint point_;
  std::vector<Item> items_;
  std::vector<const GlShaderProgram*> prepared_;
};

}  // namespace sc
