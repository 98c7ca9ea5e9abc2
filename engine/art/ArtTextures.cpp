/*
 * Paints small pictures by filling distance fields on a ShapeCanvas, from back to front, so that
 * later fills cover earlier ones. artTextures pairs the finished images with their names and adds
 * a weave for each further gear band.
 */
#include "engine/art/ArtTextures.h"

#include "engine/art/ArtLibrary.h"
#include "engine/art/GearLooks.h"
#include "engine/art/Palette.h"
#include "engine/art/ShapeCanvas.h"

#include <string>

namespace sc::art {

ArtImage paintNetWeave() { return paintNetWeaveOf(palette::kRope); }

ArtImage paintNetWeaveOf(Color strand) {
  constexpr float kTile = 64.0f;
  ShapeCanvas canvas(64, 64);
  // Lines run past the edges so that the neighbouring tile's strands meet them.
  const DistanceField strands = shape::unite(shape::capsule({-8.0f, -8.0f}, {kTile + 8.0f, kTile + 8.0f}, 3.0f),
                                             shape::capsule({-8.0f, kTile + 8.0f}, {kTile + 8.0f, -8.0f}, 3.0f));
  // The dark, wider shape goes down first. The strands then cover its middle, radius 3 over 4, and
  // leave a rim one unit wide.
  canvas.fill(shape::grow(strands, 1.0f), darker(strand, 0.35f));
  canvas.fill(strands, strand);
  // The diagonals cross at the centre and at the corners. A corner knot shows a quarter in each
  // tile, and four neighbouring tiles complete it.
  std::vector<DistanceField> knots{shape::circle({kTile * 0.5f, kTile * 0.5f}, 5.5f)};
  for (const float x : {0.0f, kTile})
    for (const float y : {0.0f, kTile}) knots.push_back(shape::circle({x, y}, 5.5f));
  canvas.fill(shape::unite(knots), darker(strand, 0.15f));
  return canvas.image();
}

ArtImage paintSoftDot() {
  ShapeCanvas canvas(32, 32);
  // Radius 8 puts the outline halfway to the canvas edge, which leaves 8 units outside it for the
  // fade.
  canvas.fill(shape::circle({16.0f, 16.0f}, 8.0f), Color::white(), 16.0f);
  return canvas.image();
}

ArtImage paintConfettiPiece() {
  ShapeCanvas canvas(16, 16);
  canvas.fill(shape::roundedBox({8.0f, 8.0f}, {6.0f, 4.0f}, 1.5f), Color::white(), 1.5f);
  return canvas.image();
}

ArtImage paintHeart() {
  ShapeCanvas canvas(32, 32);
  // The triangle's upper corners lie on the circles: at y 14.5 the left circle reaches x = 10.5 -
  // sqrt(49 - 9), about 4.2. Moving one part alone would put a notch in the side.
  const DistanceField heart = shape::unite({shape::circle({10.5f, 11.5f}, 7.0f), shape::circle({21.5f, 11.5f}, 7.0f),
                                            shape::polygon({{4.2f, 14.5f}, {27.8f, 14.5f}, {16.0f, 28.5f}})});
  canvas.fill(heart, Color::white(), 1.2f);
  return canvas.image();
}

ArtImage paintExclamation() {
  ShapeCanvas canvas(32, 32);
  const DistanceField mark = shape::unite(shape::capsule({16.0f, 5.5f}, {16.0f, 18.0f}, 3.6f), shape::circle({16.0f, 25.5f}, 3.4f));
  // Growing by 1.8 closes the half-unit gap between bar and dot with dark, and the top still fits
  // the canvas: 5.5 - 3.6 - 1.8 = 0.1.
  canvas.fill(shape::grow(mark, 1.8f), Color{0.15f, 0.1f, 0.05f, 1.0f});
  canvas.fill(mark, Color::white());
  return canvas.image();
}

std::vector<ArtTexture> artTextures() {
  std::vector<ArtTexture> textures{{std::string(art_textures::kNetWeave), paintNetWeave()},
                                   {std::string(art_textures::kSoftDot), paintSoftDot()},
                                   {std::string(art_textures::kConfettiPiece), paintConfettiPiece()},
                                   {std::string(art_textures::kHeart), paintHeart()},
                                   {std::string(art_textures::kExclamation), paintExclamation()}};
  // Starts at 1 because the plain weave is already in the list.
  for (int band = 1; band < kGearBands; ++band) textures.push_back({netWeaveTexture(band), paintNetWeave(band)});
  return textures;
}

}  // namespace sc::art
