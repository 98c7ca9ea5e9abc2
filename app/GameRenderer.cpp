/*
 * Gives a world its GL backend: the art pictures go into the texture library and particle looks
 * first, then the backend gets its interface overlay and moves into the render system. The
 * returned reference points at what the render system now holds, so don't keep it past the next
 * setBackend.
 */
#include "app/GameRenderer.h"

#include "engine/art/ArtLibrary.h"
#include "engine/art/ArtTextures.h"
#include "engine/art/Effects.h"
#include "engine/core/World.h"
#include "engine/gl/ParticleLooks.h"
#include "engine/gl/TextureLibrary.h"
#include "engine/gl/UiRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/FontLibrary.h"

#include <memory>
#include <string>

namespace sc {

namespace {

// Loading the font chain takes a while; one copy serves every renderer of the process.
const FontLibrary& fonts() {
  static const FontLibrary library;
  return library;
}

void registerArtPictures(World& world) {
  auto& library = world.system<TextureLibrary>();
  // GameApp calls install for each headless screenshot, so a name the library already has keeps
  // its picture.
  for (auto& texture : art::artTextures())
    if (!library.contains(texture.name))
      library.add(texture.name, {texture.image.width, texture.image.height, std::move(texture.image.rgba)});
  world.system<ParticleLooks>().set(std::string(art::kConfettiPieceObject), {"Art/ConfettiPiece"});
  world.system<ParticleLooks>().set(std::string(art::kLoveHeartObject), {std::string(art::art_textures::kHeart)});
}

}  // namespace

GlBackend& GameRenderer::install(World& world, GlSurface surface, bool letterbox) {
  registerArtPictures(world);
  auto backend = std::make_unique<GlBackend>(world, surface);
  backend->setLetterbox(letterbox);
  // Taken before the move below, which leaves backend empty.
  GlBackend& gl = *backend;
  gl.setOverlay(UiRenderer::overlayFor(world, std::make_shared<UiRenderer>(gl.textures(), fonts())));
  world.system<RenderSystem>().setBackend(std::move(backend));
  return gl;
}

}  // namespace sc
