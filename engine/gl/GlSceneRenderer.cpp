/*
 * Draws one camera's view in three steps: gather turns meshes, instanced requests, lines, sprites
 * and particles into a list of items, sortItems orders them, and up to two passes draw them,
 * shadow casters first and then surfaces. Lines, sprites and particles share one vertex and index
 * list, uploaded once per camera, and each such item keeps its range in it. The item list, the
 * viewpoint and the record of prepared programs are members reused between cameras. Items hold
 * plain pointers to materials, meshes and textures, which must stay valid until the passes end.
 */
#include "engine/gl/GlSceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cstdint>

namespace sc {

namespace {

// Queues above this are see-through and drawn back to front.
constexpr int kLastOpaqueQueue = 2500;

// The field order and sizes are the layout glDrawElementsIndirect reads from the bound indirect
// buffer, so they must not change.
struct DrawElementsIndirectCommand {
  std::uint32_t count;
  std::uint32_t instanceCount;
  std::uint32_t firstIndex;
  std::int32_t baseVertex;
  std::uint32_t baseInstance;
};

Vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

bool isMainTexture(std::string_view name) { return name == "_MainTex" || name == "_BaseMap"; }

// Overrides are searched in full before the material: an override of _BaseMap beats the material's
// own _MainTex. An empty name comes back when neither sets one.
std::string mainTextureOf(const MaterialProperties& own, const MaterialProperties* overrides) {
  for (const MaterialProperties* props : {overrides, &own}) {
    if (!props) continue;
    for (const char* name : {"_MainTex", "_BaseMap"})
      if (props->hasTexture(name)) return props->texture(name);
  }
  return {};
}

Color baseColorOf(const MaterialProperties& own, const MaterialProperties* overrides) {
  for (const MaterialProperties* props : {overrides, &own}) {
    if (!props) continue;
    for (const char* name : {"_BaseColor", "_Color"})
      if (props->hasColor(name)) return props->color(name);
  }
  return Color::white();
}

void applyProperties(const GlShaderProgram& program, const MaterialProperties& props) {
  for (const auto& [name, value] : props.floats()) program.setFloat(name, value);
  for (const auto& [name, value] : props.colors()) program.setColor(name, value);
  for (const auto& [name, value] : props.vectors()) program.setVector(name, value);
}

}  // namespace

GlSceneRenderer::GlSceneRenderer(TextureLibrary& textures, const ShaderLibrary& shaders, const PoseLibrary& poses,
                                 const ParticleLooks& particleLooks, GlBufferMirror& buffers)
    : shaders_(shaders),
      poses_(poses),
      particleLooks_(particleLooks),
      buffers_(buffers),
      programs_(shaders),
      textures_(textures) {}

// The viewpoint must be set before gather, which measures distances and turns quads by it, and
// gather must run before setupFor, which looks through the items for a shadow caster.
void GlSceneRenderer::draw(const CameraView& view, const FrameDescription& frame, const PixelRect& area,
                           GLuint framebuffer, int frameNumber) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The viewport does not limit glClear; the scissor does, keeping this camera's clear inside its
  // own area.
  glEnable(GL_SCISSOR_TEST);
  glViewport(area.x, area.y, area.width, area.height);
  glScissor(area.x, area.y, area.width, area.height);
  clear(view);

  point_ = ViewPoint::fromViewMatrix(view.view, view.camera && view.camera->orthographic());
  gather(view, frameNumber);
  if (items_.empty()) return;
  sortItems();

  ViewSetup setup = setupFor(view, frame);
  shadowMap_.forget();
  if (setup.shadows) {
    // False when the shadow map cannot be started, in which case the surfaces are drawn with
    // uShadowsOn at 0.
    setup.shadows = drawCasters(setup);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glEnable(GL_SCISSOR_TEST);
    glViewport(area.x, area.y, area.width, area.height);
  }
  drawSurfaces(setup);
}

void GlSceneRenderer::endFrame(int frameNumber) {
  meshes_.endFrame();
  posed_.endFrame(frameNumber);
}

void GlSceneRenderer::clear(const CameraView& view) {
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  switch (view.clearMode) {
    case CameraClear::Skybox:
    case CameraClear::SolidColor:
      glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::Nothing:
      break;
  }
}

GlSceneRenderer::ViewSetup GlSceneRenderer::setupFor(const CameraView& view, const FrameDescription& frame) const {
  const RenderSettings& settings = frame.settings;
  ViewSetup setup;
  setup.viewProjection = view.projection * view.view;
  setup.ambient = rgb(settings.ambientColor);
  setup.fog = settings.fogEnabled;
  setup.fogColor = rgb(settings.fogColor);
  setup.fogDensity = settings.fogDensity;
  setup.underwater = settings.underwater;
  // Only the first light in the frame is used; without one, the light and shadow fields of the
  // setup keep their defaults.
  const Light* light = frame.lights.empty() ? nullptr : frame.lights.front();
  if (!light) return setup;
  setup.toLight = -glm::normalize(light->direction());
  setup.lightColor = rgb(light->color()) * light->intensity();
  const bool anyCaster = std::any_of(items_.begin(), items_.end(), [](const Item& i) { return i.castsShadows; });
  // The camera test comes last here but also guards the clip distances read below.
  setup.shadows = settings.shadowsEnabled() && light->castsShadows() && light->shadowStrength() > 0.0f &&
                  light->intensity() > 0.0f && anyCaster && view.camera != nullptr;
  if (setup.shadows) {
    setup.shadowStrength = light->shadowStrength();
    setup.lightViewProjection = GlShadowMap::fit(setup.viewProjection, view.camera->nearClip(), view.camera->farClip(),
                                                 settings.shadowDistance, light->direction());
  }
  return setup;
}

// --- gathering ---

void GlSceneRenderer::gather(const CameraView& view, int frameNumber) {
  items_.clear();
  facing_.clear();
  gatherMeshes(view, frameNumber);
  gatherInstanced(view);
  gatherLines(view);
  gatherSprites(view);
  gatherParticles(view);
  // One upload after all gathering: adding only appends, so ranges handed out earlier still point
  // at the same indices.
  if (!facing_.empty()) facingMesh_.upload(facing_.vertices(), facing_.indices());
}

// Fills in what the material decides and the distance from the eye. The reference points into
// items_ and can go stale when the next item is added, so callers finish one item before starting
// another.
GlSceneRenderer::Item& GlSceneRenderer::addSurface(ItemKind kind, const Material& material, const Vec3& position) {
  Item& item = items_.emplace_back();
  item.kind = kind;
  item.material = &material;
  item.queue = material.renderQueue();
  item.blended = material.transparent();
  item.distance = glm::length(position - point_.eye);
  item.program = programs_.get(GlSurfacePrograms::lookOf(material.shader()));
  return item;
}

// A posed copy is used when a pose is registered under the mesh's name and the parent search finds
// an active animator; otherwise the shared copy is used. The frame number lets a second camera
// reuse the pose made for the first.
const GlMesh* GlSceneRenderer::meshFor(const MeshRenderer& renderer, int frameNumber) {
  const std::shared_ptr<Mesh>& mesh = renderer.mesh();
  if (!mesh || mesh->indices().empty()) return nullptr;
  if (!poses_.empty())
    if (const PoseFunction* pose = poses_.find(mesh->name()))
      if (const Animator* animator = renderer.gameObject().getComponentInParent<Animator>();
          animator && animator->isActiveAndEnabled())
        return &posed_.get(renderer, *mesh, *animator, *pose, frameNumber);
  return meshes_.get(mesh);
}

void GlSceneRenderer::gatherMeshes(const CameraView& view, int frameNumber) {
  for (const MeshDraw& draw : view.meshes) {
    const MeshRenderer& renderer = *draw.renderer;
    const GlMesh* gpu = meshFor(renderer, frameNumber);
    if (!gpu) continue;
    const Material& material = renderer.material() ? *renderer.material() : plainMaterial_;
    Item& item = addSurface(ItemKind::Mesh, material, Vec3(draw.localToWorld[3]));
    item.program = programs_.forMesh(GlSurfacePrograms::lookOf(material.shader()), material.shader());
    item.mesh = gpu;
    item.overrides = renderer.propertyBlock().empty() ? nullptr : &renderer.propertyBlock();
    item.localToWorld = draw.localToWorld;
    // The inverse transpose keeps normals perpendicular under uneven scale: with x stretched by 2,
    // a normal's x is multiplied by 0.5.
    item.normalMatrix = glm::transpose(glm::inverse(draw.localToWorld));
    item.flat = renderer.mesh()->shading() == Shading::Flat || renderer.mesh()->normals().empty();
    item.castsShadows = renderer.castsShadows() && !item.blended;
    item.receivesShadows = renderer.receivesShadows();
    // Built only for what casts: a program the GPU compiles for nothing slows the start.
    if (item.castsShadows) item.casterProgram = programs_.forMesh(SurfaceLook::Depth, material.shader());
  }
}

void GlSceneRenderer::gatherInstanced(const CameraView& view) {
  for (const IndirectInstancedDraw* request : view.instanced) {
    const GlMesh* gpu = meshes_.get(request->mesh);
    if (!gpu || !request->material || !request->instances) continue;
    const Material& material = *request->material;
    // The same placement goes into the surface and the depth program, so an instance casts from
    // where it is drawn.
    const std::string_view placement = shaders_.placementName(material.shader());
    // The whole batch is one item, so it sorts by the centre of its bounds; its instances are not
    // sorted among themselves.
    Item& item = addSurface(ItemKind::Instanced, material, request->bounds.center);
    item.mesh = gpu;
    item.instanced = request;
    item.program = programs_.get(GlSurfacePrograms::lookOf(material.shader()), placement);
    item.casterProgram = programs_.get(SurfaceLook::Depth, placement);
    item.flat = request->mesh->shading() == Shading::Flat || request->mesh->normals().empty();
    item.castsShadows = request->castsShadows && !item.blended;
  }
}

void GlSceneRenderer::gatherLines(const CameraView& view) {
  for (const LineRenderer* line : view.lines) {
    const std::vector<Vec3> points = line->worldPoints();
    if (points.size() < 2) continue;
    const RibbonStyle style{line->startWidth(), line->endWidth(), line->startColor(), line->endColor()};
    const Material& material = line->material() ? *line->material() : facingMaterial_;
    // Distance is taken to the midpoint of the two ends: (0,0,0) and (4,0,0) give (2,0,0).
    Item& item = addSurface(ItemKind::Facing, material, 0.5f * (points.front() + points.back()));
    item.range = facing_.addRibbon(points, line->loop(), style, point_);
    item.cullBack = false;
    item.blended = item.blended || line->startColor().a < 1.0f || line->endColor().a < 1.0f;
  }
}

void GlSceneRenderer::gatherSprites(const CameraView& view) {
  for (const SpriteDraw& draw : view.sprites) {
    const SpriteRenderer& sprite = *draw.renderer;
    const Vec3 center(draw.localToWorld[3]);
    const Vec3 across(draw.localToWorld[0]);
    const Vec3 upward(draw.localToWorld[1]);
    Item& item = addSurface(ItemKind::Facing, facingMaterial_, center);
    if (sprite.facesCamera()) {
      // Only the lengths are kept, since the billboard takes its turn from the camera: a scale of
      // 2 and a size of 3 give 6 units.
      const Vec2 scale(glm::length(across), glm::length(upward));
      item.range = facing_.addBillboard(center, sprite.size() * scale, sprite.color(), point_);
    } else {
      // The axes bring rotation and scale with them: length 2 and size 3 give a half width of 3,
      // so 6 across.
      item.range = facing_.addQuad(center, across * (0.5f * sprite.size().x), upward * (0.5f * sprite.size().y),
                                   sprite.color(), -glm::normalize(Vec3(draw.localToWorld[2])));
    }
    item.queue = Material::kTransparentQueue;
    item.sortingOrder = sprite.sortingOrder();
    item.blended = true;
    item.cullBack = false;
    item.texture = &textures_.get(sprite.sprite());
  }
}

void GlSceneRenderer::gatherParticles(const CameraView& view) {
  for (const ParticleEffect* effect : view.particles) {
    const ParticleLook& look = particleLooks_.lookOf(effect->gameObject().name());
    // The effect's quads are appended back to back, so one range covers them: 12 indices before
    // and 30 after give first 12, count 18. Particles within it are drawn in stored order, not by
    // distance, and an effect without particles makes an item that draws nothing.
    const int first = static_cast<int>(facing_.indices().size());
    for (const Particle& particle : effect->particles())
      facing_.addBillboard(particle.position, Vec2(particle.size), particle.color, point_);
    Item& item = addSurface(ItemKind::Facing, facingMaterial_, effect->transform().position());
    item.range = {first, static_cast<int>(facing_.indices().size()) - first};
    item.queue = Material::kTransparentQueue;
    item.blended = true;
    item.additive = look.blend == ParticleBlend::Additive;
    item.cullBack = false;
    item.texture = look.texture.empty() ? &textures_.particleDot() : &textures_.get(look.texture);
  }
}

// Queue comes first. Above the opaque limit, sortingOrder and then distance decide, farthest
// first, because a blended surface has to cover what is behind it: at equal order, distance 9 is
// drawn before distance 4. Up to the limit, items are grouped by program, material and mesh to
// save state changes; the pointer comparison has no other meaning. Being stable, the sort leaves
// ties in the order they were gathered.
void GlSceneRenderer::sortItems() {
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue > kLastOpaqueQueue) {
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
      return a.distance > b.distance;
    }
    if (a.program != b.program) return std::less<>()(a.program, b.program);
    if (a.material != b.material) return std::less<>()(a.material, b.material);
    return std::less<>()(a.mesh, b.mesh);
  });
}

// --- drawing ---

bool GlSceneRenderer::drawCasters(const ViewSetup& setup) {
  if (!shadowMap_.beginCasters()) return false;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Thin walls and planes cast from either side.
  glDisable(GL_CULL_FACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  prepared_.clear();
  for (const Item& item : items_) {
    if (!item.castsShadows || !item.casterProgram) continue;
    prepare(*item.casterProgram, setup, true);
    drawItem(item, *item.casterProgram);
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  shadowMap_.endCasters();
  return true;
}

void GlSceneRenderer::drawSurfaces(const ViewSetup& setup) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);
  glBlendEquation(GL_FUNC_ADD);
  shadowMap_.sampled().bind(GlSurfacePrograms::kShadowMapUnit);
  prepared_.clear();
  for (const Item& item : items_) {
    if (!item.program) continue;
    prepare(*item.program, setup, false);
    applyState(item);
    drawItem(item, *item.program);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Uniforms stay with a program until changed, so the values shared by the whole pass are written
// once per program, at its first item. Each pass empties prepared_ beforehand, since the matrix
// differs between passes and cameras. The caster pass needs only the light's matrix.
void GlSceneRenderer::prepare(GlShaderProgram& program, const ViewSetup& setup, bool casterPass) {
  if (std::find(prepared_.begin(), prepared_.end(), &program) != prepared_.end()) return;
  prepared_.push_back(&program);
  program.setMatrix("uViewProjection", casterPass ? setup.lightViewProjection : setup.viewProjection);
  if (casterPass) return;
  program.setVector("uEyePosition", point_.eye);
  program.setVector("uViewForward", point_.forward);
  program.setInt("uOrthographic", point_.orthographic ? 1 : 0);
  program.setVector("uToLight", setup.toLight);
  program.setVector("uLightColor", setup.lightColor);
  program.setVector("uAmbient", setup.ambient);
  program.setInt("uShadowsOn", setup.shadows ? 1 : 0);
  program.setFloat("uShadowStrength", setup.shadowStrength);
  program.setMatrix("uShadowMatrix", GlShadowMap::toTextureSpace(setup.lightViewProjection));
  program.setInt("uFogOn", setup.fog ? 1 : 0);
  program.setVector("uFogColor", setup.fogColor);
  program.setFloat("uFogDensity", setup.fogDensity);
  const UnderwaterSettings& water = setup.underwater;
  program.setInt("uWaterOn", water.enabled ? 1 : 0);
  program.setFloat("uWaterLevel", water.surfaceLevel);
  program.setVector("uWaterArea", Vec4(water.areaMin, water.areaMax));
  program.setVector("uWaterColor", rgb(water.color));
  program.setFloat("uWaterDensity", water.density);
}

void GlSceneRenderer::applyState(const Item& item) {
  if (item.blended) {
    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 * 0.5 =
    // 1. For colour, additive keeps the whole of what is there: 0.6 at alpha 0.5 over 0.2 gives
    // 0.5, against 0.4 with ordinary blending.
    glBlendFuncSeparate(GL_SRC_ALPHA, item.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces still test depth but do not write it, so they cannot hide one another.
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  if (item.cullBack)
    glEnable(GL_CULL_FACE);
  else
    glDisable(GL_CULL_FACE);
}

void GlSceneRenderer::drawItem(const Item& item, GlShaderProgram& program) {
  program.use();
  bindMaterial(program, item);
  program.setInt("uFlat", item.flat ? 1 : 0);
  program.setInt("uReceiveShadows", item.receivesShadows ? 1 : 0);
  switch (item.kind) {
    case ItemKind::Mesh:
      program.setMatrix("uModel", item.localToWorld);
      program.setMatrix("uNormalMatrix", item.normalMatrix);
      item.mesh->bind();
      item.mesh->draw();
      break;
    case ItemKind::Facing:
      program.setMatrix("uModel", Mat4(1.0f));
      program.setMatrix("uNormalMatrix", Mat4(1.0f));
      facingMesh_.bind();
      facingMesh_.draw(item.range.first, item.range.count);
      break;
    case ItemKind::Instanced: {
      const DrawElementsIndirectCommand command{static_cast<std::uint32_t>(item.mesh->indexCount()),
                                                static_cast<std::uint32_t>(item.instanced->instanceCount), 0, 0, 0};
      const GlBuffer& instances = buffers_.bufferFor(item.instanced->instances);
      // The records are offered twice, as storage buffer binding 0 and as per-instance attributes;
      // attachInstances works on the bound mesh, so bind comes before it.
      glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, instances.id());
      item.mesh->bind();
      const int pieces = item.mesh->attachInstances(instances.id(), item.instanced->instances->stride());
      indirect_.upload(GL_DRAW_INDIRECT_BUFFER, std::span(&command, 1));
      // The upload left the command buffer bound, so the null pointer means offset 0 in it.
      glDrawElementsIndirect(GL_TRIANGLES, GL_UNSIGNED_INT, nullptr);
      // The mesh's vertex array is shared with ordinary draws, so the instance attributes are
      // taken off again.
      item.mesh->detachInstances(pieces);
      break;
    }
  }
  glBindVertexArray(0);
}

void GlSceneRenderer::bindMaterial(const GlShaderProgram& program, const Item& item) {
  const MaterialProperties& own = item.material->properties();
  // Overrides are written second and so win. _BaseColor comes last because the colour may have
  // been found under _Color.
  applyProperties(program, own);
  if (item.overrides) applyProperties(program, *item.overrides);
  program.setColor("_BaseColor", baseColorOf(own, item.overrides));
  const GlTexture& main = item.texture ? *item.texture : textures_.get(mainTextureOf(own, item.overrides));
  main.bind(GlSurfacePrograms::kMainTextureUnit);

  // Units are handed out anew for every item. The main texture has its own unit and is skipped, as
  // are names the program has no 2D sampler for. A sampler set by both sources takes two units,
  // and the later setInt points it at the override's.
  int unit = GlSurfacePrograms::kFirstFreeUnit;
  for (const MaterialProperties* props : {&own, item.overrides}) {
    if (!props) continue;
    for (const auto& [name, texture] : props->textures()) {
      if (isMainTexture(name) || program.uniformType(name) != GL_SAMPLER_2D) continue;
      textures_.get(texture).bind(unit);
      program.setInt(name, unit++);
    }
  }
}

}  // namespace sc
