/*
 * Gives each upgrade band of the net and rope its look. Every public function clamps the band,
 * directly or through gearBandColor, so a texture name, its painted weave and the material using
 * it agree even for out-of-range bands.
 */
#include "engine/art/GearLooks.h"

#include "engine/art/ArtLibrary.h"
#include "engine/art/ArtTextures.h"
#include "engine/art/Palette.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <array>

namespace sc::art {

namespace {

int clampedBand(int band) { return std::clamp(band, 0, kGearBands - 1); }

}  // namespace

Color gearBandColor(int band) {
  static const std::array<Color, kGearBands> kBands{palette::kRope, hexColor(0x4FC36A), hexColor(0x3C8CE8),
                                                    hexColor(0xE5484D), hexColor(0xFFC629)};
  return kBands[static_cast<std::size_t>(clampedBand(band))];
}

// The clamp comes first so that the name matches the painted colour: band 7 gives the Band4
// texture.
std::string netWeaveTexture(int band) {
  const int b = clampedBand(band);
  return b == 0 ? std::string(art_textures::kNetWeave) : std::string(art_textures::kNetWeave) + "/Band" + std::to_string(b);
}

ArtImage paintNetWeave(int band) { return paintNetWeaveOf(gearBandColor(band)); }

std::shared_ptr<Material> netBandMaterial(int band) {
  std::shared_ptr<Material> material = ArtLibrary::makeMaterial(ArtMaterial::Net);
  const std::string texture = netWeaveTexture(band);
  material->setName("Art/Net/Band" + std::to_string(clampedBand(band)));
  // Both slots get the same name; the image itself is not painted here.
  material->setTexture("_MainTex", texture);
  material->setTexture("_BaseMap", texture);
  return material;
}

std::shared_ptr<Material> ropeBandMaterial(int band) {
  std::shared_ptr<Material> material = ArtLibrary::makeMaterial(ArtMaterial::Rope);
  material->setName("Art/Rope/Band" + std::to_string(clampedBand(band)));
  // The rope changes only its tint and keeps the texture makeMaterial gave it.
  material->setColor("_BaseColor", gearBandColor(band));
  return material;
}

}  // namespace sc::art
