// Each band of the net's and the rope's upgrade looks can be told from the others at a glance.

#include "engine/art/GearLooks.h"
#include "engine/art/ArtLibrary.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace sc::art {
namespace {

// The mean colour of a picture's opaque pixels.
Color meanOpaqueColour(const ArtImage& image) {
  // Sums stay on the 0 to 255 scale, in double, and are brought to the 0 to 1 range only at the
  // end.
  double r = 0.0, g = 0.0, b = 0.0;
  int count = 0;
  // Four bytes make a pixel. Testing i + 3 against the size keeps an empty image out of the loop
  // without a subtraction that would wrap below zero.
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    // Leaves out the holes and the thinly blended edges, whose colour would pull the mean away
    // from that of the strands.
    if (image.rgba[i + 3] < 200) continue;
    r += image.rgba[i];
    g += image.rgba[i + 1];
    b += image.rgba[i + 2];
    ++count;
  }
  // With no opaque pixel there is nothing to divide by, so the default colour is returned.
  if (count == 0) return Color();
  return {static_cast<float>(r / count / 255.0), static_cast<float>(g / count / 255.0), static_cast<float>(b / count / 255.0), 1.0f};
}

// Sum of the gaps in red, green and blue, from 0 to 3 for colours in range; alpha is ignored. A
// gap of 0.1 in all three channels gives 0.3, the limit used below.
float difference(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST(GearLooksTest, EveryBandOfNetsAndRopesLooksUnlikeEveryOther) {
  constexpr float kClearlyOther = 0.3f;
  for (int band = 0; band < kGearBands; ++band) {
    const std::shared_ptr<Material> net = netBandMaterial(band);
    EXPECT_EQ(net->texture("_BaseMap"), netWeaveTexture(band)) << "net band " << band;
    EXPECT_EQ(ropeBandMaterial(band)->color("_BaseColor"), gearBandColor(band)) << "rope band " << band;
    // Looking only at earlier bands compares each pair once: band 2 meets 0 and 1, band 0 meets
    // none.
    for (int other = 0; other < band; ++other) {
      EXPECT_NE(netWeaveTexture(band), netWeaveTexture(other));
      EXPECT_GT(difference(meanOpaqueColour(paintNetWeave(band)), meanOpaqueColour(paintNetWeave(other))), kClearlyOther)
          << "net bands " << other << " and " << band;
      EXPECT_GT(difference(gearBandColor(band), gearBandColor(other)), kClearlyOther) << "rope bands " << other << " and " << band;
    }
  }
  EXPECT_EQ(netWeaveTexture(0), std::string(art_textures::kNetWeave)) << "the first nets keep the plain weave";
  EXPECT_EQ(netWeaveTexture(kGearBands + 3), netWeaveTexture(kGearBands - 1)) << "past the last band: the last look";
}

}  // namespace
}  // namespace sc::art
