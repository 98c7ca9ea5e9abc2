/*
 * Runs the game in an SDL window with an OpenGL context. The opening step creates window and
 * context and learns how the display is paced; the run loop, which needs both, then repeats one
 * cycle: drain SDL events, play a frame, swap, sleep if pacing asks for it, measure the time
 * taken. Input handlers translate SDL events into the world's input queue, passing pointer
 * positions through the drawable size and letterboxed picture that the last size update stored. A
 * resize must therefore refresh those two values before later positions convert correctly.
 */
#include "app/WindowedRunner.h"

#include "app/FramePacing.h"
#include "app/GameApp.h"
#include "app/GameRenderer.h"
#include "core/PlayerPrefsUtils.h"
#include "core/PrefsKeys.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gl/GlBackend.h"
#include "engine/gl/GlDriver.h"
#include "engine/platform/WindowMode.h"
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace sc {

namespace {

// A display within this share of the target rate is paced by vsync alone.
constexpr float kVsyncRateTolerance = 0.05f;

// A variable that is set but empty counts as no display.
bool hasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// Keys outside this list become Unknown, which the event handler drops. Both Enter keys share one
// game key, as do Escape and the Android back button.
Key keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_F11:
      return Key::F11;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_l:
      return Key::L;
    case SDLK_o:
      return Key::O;
    case SDLK_h:
      return Key::H;
    case SDLK_g:
      return Key::G;
    default:
      return Key::Unknown;
  }
}

// A controller plays as the keyboard does: its south button is space (the finger), its pad the
// arrows, its back button Escape.
Key controllerKeyOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return Key::Space;
    case SDL_CONTROLLER_BUTTON_BACK:
      return Key::Escape;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Key::Down;
    default:
      return Key::Unknown;
  }
}

// The clamp matters at one end only: a Sint16 reaches -32768, which divided by 32767 falls just
// below -1.
float axisValue(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

WindowedRunner::WindowedRunner(WindowSize size) : size_(size) {}

// Tears down in reverse order of creation. Each step has its own check because opening can fail
// halfway, leaving for example a window without a context.
WindowedRunner::~WindowedRunner() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_Quit();
}

bool WindowedRunner::open() {
  // The game reads fingers itself; mouse events made up from touches would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The display check comes first, so without a display SDL is never initialised and the
  // destructor has nothing to quit.
  if (!hasDisplay() || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    std::cerr << kNoDisplayMessage << '\n';
    return false;
  }
  videoStarted_ = true;
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size_.width, size_.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::cerr << "error: cannot open the game window: " << SDL_GetError() << '\n';
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  GlDriver::keepLoaded();
  if (!context_) {
    std::cerr << "error: this display offers no OpenGL 4.3 core context: " << SDL_GetError() << '\n';
    return false;
  }
  log::info("Renderer: {}", GlBackend::contextDescription());
  // Adaptive vsync where the driver has it: a late frame tears rather than waiting a whole refresh.
  vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
  SDL_DisplayMode mode{};
  // If the query fails the rate stays 0, and vsyncPaces then answers false, so the target rate
  // goes to the frame pacing instead.
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0) refreshRate_ = mode.refresh_rate;
  return true;
}

void WindowedRunner::run(GameApp& app) {
  World& world = app.world();
  GameRenderer::install(world, GlSurface{}, true);
  updateScreenSize(world);
  const auto start = std::chrono::steady_clock::now();
  world.setRealTimeSource(
      [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); });
  // The callback holds this runner, so it is detached once the loop ends.
  world.system<WindowMode>().attach([this](bool fullscreen) { return setFullscreen(fullscreen); });
  auto frameStart = start;
  auto due = start;
  // The first frame has no measured time yet and gets the nominal one, about 0.0167 s at a target
  // of 60. The lower bound of 1 prevents a division by zero.
  float delta = 1.0f / static_cast<float>(std::max(1, world.time().targetFrameRate));
  for (;;) {
    handleEvents(world);
    if (!app.playFrame(delta)) break;
    SDL_GL_SwapWindow(window_);
    // Read anew each frame, so a target rate changed during play takes effect at once.
    const int rate = world.time().targetFrameRate;
    const FramePacing pacing = paceFrame(due, std::chrono::steady_clock::now(), vsyncPaces(rate) ? 0 : rate);
    if (pacing.sleeps) std::this_thread::sleep_until(pacing.nextStart);
    due = pacing.nextStart;
    const auto now = std::chrono::steady_clock::now();
    // Measured after the swap and the sleep, so the next frame's delta covers the waiting too. The
    // same reading becomes the next start, so no time is lost between frames.
    delta = std::chrono::duration<float>(now - frameStart).count();
    frameStart = now;
  }
  world.system<WindowMode>().detach();
}

void WindowedRunner::handleEvents(World& world) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleEvent(world, event);
}

void WindowedRunner::handleEvent(World& world, const SDL_Event& event) {
  Input& input = world.input();
  switch (event.type) {
    case SDL_QUIT:
      world.requestQuit();
      break;
    case SDL_WINDOWEVENT:
      // SDL sends this event for resizes by the user and by the program alike, so a fullscreen
      // switch that changes the size comes through here too.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateScreenSize(world);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input.queuePointerDown(windowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input.queuePointerMove(windowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        // The move goes in first so that the release happens where the button came up, even if no
        // motion event reported that place.
        input.queuePointerMove(windowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        input.queuePointerUp();
      }
      break;
    case SDL_FINGERDOWN:
      // The first finger down owns the pointer until it lifts. Others are ignored, and one still
      // resting when the owner lifts stays ignored until it touches again.
      if (!primaryFinger_) {
        primaryFinger_ = event.tfinger.fingerId;
        input.queuePointerDown(touchToScreen(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      if (primaryFinger_ == event.tfinger.fingerId)
        input.queuePointerMove(touchToScreen(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (primaryFinger_ == event.tfinger.fingerId) {
        input.queuePointerMove(touchToScreen(event.tfinger.x, event.tfinger.y));
        input.queuePointerUp();
        primaryFinger_.reset();
      }
      break;
    case SDL_KEYDOWN:
      // Repeats are skipped, or holding the key would flip the mode back and forth.
      if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) toggleFullscreen(world);
      if (Key key = keyOf(event.key.keysym.sym); key != Key::Unknown && !event.key.repeat) input.queueKeyDown(key);
      break;
    case SDL_KEYUP:
      if (Key key = keyOf(event.key.keysym.sym); key != Key::Unknown) input.queueKeyUp(key);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // Opened so that its buttons report; SDL closes it when it is unplugged or at the end.
      SDL_GameControllerOpen(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (Key key = controllerKeyOf(event.cbutton.button); key != Key::Unknown) input.queueKeyDown(key);
      break;
    case SDL_CONTROLLERBUTTONUP:
      if (Key key = controllerKeyOf(event.cbutton.button); key != Key::Unknown) input.queueKeyUp(key);
      break;
    case SDL_CONTROLLERAXISMOTION:
      // Each event carries one axis, so stick_ keeps the other's last value and a diagonal
      // survives.
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = axisValue(event.caxis.value);
      // The stick reads down as positive; the game's y is up.
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -axisValue(event.caxis.value);
      input.setStick(stick_);
      break;
    default:
      break;
  }
}

void WindowedRunner::updateScreenSize(World& world) {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  drawableSize_ = {static_cast<float>(width), static_cast<float>(height)};
  picture_ = Letterbox::fit(width, height);
  world.input().setScreenSize({static_cast<float>(picture_.width), static_cast<float>(picture_.height)});
  // The surface takes the whole drawable, bars included, while the game is told only the picture's
  // size. A backend other than GL is left alone.
  if (auto* gl = dynamic_cast<GlBackend*>(&world.system<RenderSystem>().backend())) gl->setSurface({0, width, height});
}

// F11 changes the same setting as the settings menu's row, and keeps it for the next start.
void WindowedRunner::toggleFullscreen(World& world) {
  WindowMode& mode = world.system<WindowMode>();
  mode.setFullscreen(!mode.fullscreen());
  // Saves the mode read back after the change, not the one asked for.
  Kestrel::Visual::UI::PlayerPrefsUtils::SetBool(Brindle::Data::PrefsKeys::Fullscreen, mode.fullscreen());
}

bool WindowedRunner::setFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) return true;
  std::cerr << "warning: cannot change fullscreen: " << SDL_GetError() << '\n';
  return false;
}

// The difference is taken as a share of the target: 59 Hz for a target of 60 is 0.017 off and
// passes, while 60 Hz for a target of 30 is 1.0 off and does not. An unknown refresh rate also
// answers false.
bool WindowedRunner::vsyncPaces(int framesPerSecond) const {
  if (!vsync_ || refreshRate_ <= 0 || framesPerSecond <= 0) return false;
  const float off = static_cast<float>(refreshRate_ - framesPerSecond) / static_cast<float>(framesPerSecond);
  return std::abs(off) <= kVsyncRateTolerance;
}

Vec2 WindowedRunner::windowToScreen(float x, float y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // A window without area would make the scale divide by zero.
  if (width <= 0 || height <= 0) return {0.0f, 0.0f};
  const Vec2 scale = drawableSize_ / Vec2(static_cast<float>(width), static_cast<float>(height));
  // Scales to drawable pixels, then flips y. With a 500 x 900 window and a 1000 x 1800 drawable,
  // (100, 200) becomes (200, 1400) before the letterbox conversion.
  return Letterbox::toGame(picture_, {x * scale.x, drawableSize_.y - y * scale.y});
}

// Touch positions come as fractions of the window.
Vec2 WindowedRunner::touchToScreen(float x, float y) const {
  // Fractions need no window size: a touch at y 0.25 on an 1800 pixel drawable lies 1350 above the
  // bottom.
  return Letterbox::toGame(picture_, {x * drawableSize_.x, (1.0f - y) * drawableSize_.y});
}

}  // namespace sc
