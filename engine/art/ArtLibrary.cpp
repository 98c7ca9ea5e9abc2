/*
 * Keeps meshes by key and materials by kind, so that repeated requests return the same shared
 * object and a change made through one holder shows for the others. makeMaterial is the uncached
 * step behind material; called directly, it gives a separate material each time.
 */
#include "engine/art/ArtLibrary.h"

#include <string>

namespace sc::art {

std::shared_ptr<Mesh> ArtLibrary::mesh(std::string_view key, const std::function<Mesh()>& build) {
  // On a hit build is not run, so a key must stand for one shape only. The map's std::less<> lets
  // the string_view be looked up without making a string.
  if (auto found = meshes_.find(key); found != meshes_.end()) return found->second;
  auto made = std::make_shared<Mesh>(build());
  meshes_.emplace(std::string(key), made);
  return made;
}

std::shared_ptr<Material> ArtLibrary::material(ArtMaterial kind) {
  // The first request for a kind inserts a null pointer, and the reference lets the next line fill
  // that same slot.
  auto& slot = materials_[kind];
  if (!slot) slot = makeMaterial(kind);
  return slot;
}

std::shared_ptr<Material> ArtLibrary::makeMaterial(ArtMaterial kind) {
  auto material = std::make_shared<Material>("Standard");
  material->setColor("_BaseColor", Color::white());
  const auto textured = [&material](std::string_view texture) {
    material->setTexture("_MainTex", std::string(texture));
    material->setTexture("_BaseMap", std::string(texture));
  };
  // The shader stays Standard unless a case replaces it, as Water, Rope and Particle do.
  switch (kind) {
    case ArtMaterial::Opaque:
      material->setName("Art/Opaque");
      break;
    case ArtMaterial::Glass:
      material->setName("Art/Glass");
      material->setTransparent(true);
      material->setFloat("_Smoothness", 0.9f);
      break;
    case ArtMaterial::Water:
      material->setName("Art/Water");
      material->setShader("Water");
      material->setTransparent(true);
      material->setFloat("_Smoothness", 0.8f);
      // Drawn before the other transparent things so that fish and nets show over it.
      material->setRenderQueue(Material::kTransparentQueue - 10);
      break;
    case ArtMaterial::Net:
      material->setName("Art/Net");
      material->setTransparent(true);
      textured(art_textures::kNetWeave);
      break;
    case ArtMaterial::Rope:
      material->setName("Art/Rope");
      material->setShader("Unlit");
      break;
    case ArtMaterial::Particle:
      material->setName("Art/Particle");
      material->setShader("Unlit");
      material->setTransparent(true);
      textured(art_textures::kConfettiPiece);
      break;
  }
  return material;
}

}  // namespace sc::art
