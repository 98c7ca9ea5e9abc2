#include "app/WindowedRunner.h"

#include "app/GameApp.h"
#include "engine/core/World.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace sc {

namespace {

constexpr Color kBackground{0.04f, 0.22f, 0.36f, 1.0f};

bool hasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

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
    default:
      return Key::Unknown;
  }
}

// Sleeps until the next frame is due; a game running behind starts afresh rather than rushing.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  void wait(int framesPerSecond) {
    const Clock::time_point now = Clock::now();
    if (framesPerSecond <= 0) {
      next_ = now;
      return;
    }
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    next_ = next_ == Clock::time_point() || now - next_ > frame ? now + frame : next_ + frame;
    std::this_thread::sleep_until(next_);
  }

 private:
  Clock::time_point next_;
};

}  // namespace

WindowedRunner::WindowedRunner(WindowSize size) : size_(size) {}

WindowedRunner::~WindowedRunner() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_Quit();
}

bool WindowedRunner::open() {
  // The game reads fingers itself; mouse events made up from touches would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (!hasDisplay() || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << kNoDisplayMessage << '\n';
    return false;
  }
  videoStarted_ = true;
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
  if (!context_) {
    std::cerr << "error: this display offers no OpenGL 4.3 core context: " << SDL_GetError() << '\n';
    return false;
  }
  // Frames are paced here, to the game's target frame rate rather than the monitor's.
  SDL_GL_SetSwapInterval(0);
  return true;
}

void WindowedRunner::run(GameApp& app) {
  World& world = app.world();
  updateScreenSize(world);
  const auto start = std::chrono::steady_clock::now();
  world.setRealTimeSource(
      [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); });
  FramePacer pacer;
  auto frameStart = start;
  float delta = 1.0f / static_cast<float>(std::max(1, world.time().targetFrameRate));
  for (;;) {
    handleEvents(world);
    if (!app.playFrame(delta)) break;
    present();
    pacer.wait(world.time().targetFrameRate);
    const auto now = std::chrono::steady_clock::now();
    delta = std::chrono::duration<float>(now - frameStart).count();
    frameStart = now;
  }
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
        input.queuePointerMove(windowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        input.queuePointerUp();
      }
      break;
    case SDL_FINGERDOWN:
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
      if (Key key = keyOf(event.key.keysym.sym); key != Key::Unknown && !event.key.repeat) input.queueKeyDown(key);
      break;
    case SDL_KEYUP:
      if (Key key = keyOf(event.key.keysym.sym); key != Key::Unknown) input.queueKeyUp(key);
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
  world.input().setScreenSize(drawableSize_);
}

Vec2 WindowedRunner::windowToScreen(float x, float y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (width <= 0 || height <= 0) return {0.0f, 0.0f};
  const Vec2 scale = drawableSize_ / Vec2(static_cast<float>(width), static_cast<float>(height));
  return {x * scale.x, drawableSize_.y - y * scale.y};
}

// Touch positions come as fractions of the window.
Vec2 WindowedRunner::touchToScreen(float x, float y) const {
  return {x * drawableSize_.x, (1.0f - y) * drawableSize_.y};
}

void WindowedRunner::present() {
  glViewport(0, 0, static_cast<GLsizei>(drawableSize_.x), static_cast<GLsizei>(drawableSize_.y));
  glClearColor(kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SDL_GL_SwapWindow(window_);
}

}  // namespace sc
