/*
 * Runs the real windowed game on a small test scene and feeds it made-up SDL events. The scene's
 * hook pushes an event in chosen frames, the window loop reads it for the next frame, and the
 * recorder notes what the game then sees. The recorded list is compared as a whole, so an extra or
 * missing entry fails too.
 */
#include "app/GameApp.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/InputRecorder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace sc {
namespace {

using app_test::Observed;
using app_test::PointerEvent;

SDL_Event mouseButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event mouseMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which uses
// pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = code;
  return event;
}

SDL_Event controllerButton(Uint32 type, SDL_GameControllerButton button) {
  SDL_Event event{};
  event.type = type;
  event.cbutton.button = static_cast<Uint8>(button);
  return event;
}

// Events pushed in one frame are read before the next.
TEST(WindowedRunnerTest, MouseFingerKeysControllerBackAndClosingReachTheGameWithTheOriginBottomLeft) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "needs a display";
  app_test::TempDirectory save;
  LaunchOptions options;
  options.saveDir = save.path();
  options.seed = 1;
  // Only an upper limit: the quit event should end the run long before it.
  options.frames = 100;
  // Declared before the app, so it outlives the scene that holds a reference to it.
  Observed observed;
  observed.onFrame = [](World& world) {
    SDL_Event event{};
    switch (world.time().frameCount) {
      case 3:
        event = mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200);
        break;
      case 6:
        event = mouseMotion(300, 900);
        break;
      case 9:
        event = mouseButton(SDL_MOUSEBUTTONUP, 300, 900);
        break;
      case 12:
        event = key(SDL_KEYDOWN, SDLK_ESCAPE);
        break;
      case 13:
        event = key(SDL_KEYUP, SDLK_ESCAPE);
        break;
      case 15:
        event = finger(SDL_FINGERDOWN, 5, 0.25f, 0.75f);
        break;
      case 16:
        event = finger(SDL_FINGERDOWN, 6, 0.9f, 0.9f);  // a second finger is not the pointer
        break;
      case 18:
        event = finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
        break;
      case 19:
        event = controllerButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_BACK);
        break;
      case 20:
        event = controllerButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_BACK);
        break;
      case 21:
        event.type = SDL_QUIT;
        break;
      default:
        // Leaves before the push, so that frames without a case do not queue an empty event.
        return;
    }
    SDL_PushEvent(&event);
  };
  GameApp app(options, [&](World& world) { app_test::registerTestScene(world, observed); });
  EXPECT_EQ(app.run(), 0);
  // Entries come one frame after their push. The window is 540 by 960 and y is flipped: mouse y
  // 200 becomes 960 - 200 = 760, and the finger at (0.25, 0.75) becomes 0.25 * 540 = 135 and 0.25
  // * 960 = 240. The second finger, pushed in frame 16, leaves no entry.
  EXPECT_EQ(observed.pointer, (std::vector<PointerEvent>{{"down", 4, {100, 760}},
                                                         {"move", 7, {300, 60}},
                                                         {"up", 10, {300, 60}},
                                                         {"back", 13, {}},
                                                         {"down", 16, {135, 240}},
                                                         {"up", 19, {270, 480}},
                                                         {"back", 20, {}}}));
  // The quit pushed in frame 21 still lets frame 22 run, and no later one.
  EXPECT_EQ(observed.lastFrame, 22);
}

}  // namespace
}  // namespace sc
