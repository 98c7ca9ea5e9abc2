// showcase OUTPUT.png [FRAMES]: renders the showcase scene offscreen at 540x960 and writes the
// picture after FRAMES frames (default 45, so the water and the fisherman's pose have moved).

#include "app/GameRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gl/OffscreenGlContext.h"
#include "tools/showcase/ShowcaseScene.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {
constexpr int kWidth = 540;
constexpr int kHeight = 960;
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    sc::log::error("usage: showcase OUTPUT.png [FRAMES]");
    return 2;
  }
  const std::string output = argv[1];
  const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 45;

  std::string whyNot;
  auto context = sc::OffscreenGlContext::create(kWidth, kHeight, &whyNot);
  if (!context) {
    sc::log::error("error: no OpenGL 4.3 context for the screenshots: {}", whyNot);
    return 1;
  }
  sc::World world;
  world.random().seed(7);
  world.input().setScreenSize({kWidth, kHeight});
  sc::GlBackend& gl = sc::GameRenderer::install(world, context->surface(), false);

  showcase::buildShowcaseScene(world);
  for (int i = 0; i < frames; ++i) world.step(1.0f / 60.0f);
  if (!gl.saveScreenshot(output)) {
    sc::log::error("error: could not write {}", output);
    return 1;
  }
  sc::log::info("wrote {}", output);
  return 0;
}
