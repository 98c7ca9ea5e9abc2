#pragma once
// Plays a run in a window: a resizable portrait SDL window with an OpenGL 4.3 core context, drawn
// by the GL renderer. Whatever the window's shape the game sees a 9:16 screen, letterboxed in the
// middle with black bars; its screen size is that picture's size in drawable pixels (high-DPI
// aware). Mouse and the first finger on the screen are the game's pointer, keys reach it (Escape
// is the back button), a game controller's stick and buttons reach it as the arrows and space
// do, F11 toggles fullscreen (the game's fullscreen setting, kept), closing the window quits.
// Frames are paced to the world's target frame rate: by vsync when the display runs at about that
// rate, else by sleeping, and each frame is given the real time it took.

#include "app/LaunchOptions.h"
#include "engine/gl/Letterbox.h"
#include "engine/math/Types.h"

#include <cstdint>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace sc {

class GameApp;
class World;

class WindowedRunner {
 public:
  static constexpr const char* kTitle = "Shoalcast";
  static constexpr const char* kNoDisplayMessage =
      "No display found. Run headless instead: shoalcast --headless [--autoplay] [--seconds S]";
  static constexpr int kNoWindowExitCode = 1;

  explicit WindowedRunner(WindowSize size);
  ~WindowedRunner();
  WindowedRunner(const WindowedRunner&) = delete;
  WindowedRunner& operator=(const WindowedRunner&) = delete;

  // Opens the window. False, after one line on standard error, when there is no display or no
  // OpenGL 4.3 context to be had.
  bool open();
  // Plays frames until the run is over.
  void run(GameApp& app);

 private:
  void handleEvents(World& world);
  void handleEvent(World& world, const SDL_Event& event);
  void updateScreenSize(World& world);
  void toggleFullscreen(World& world);
  bool setFullscreen(bool fullscreen);
  // Window coordinates (origin top-left) to the game's screen pixels (origin bottom-left of the picture).
  Vec2 windowToScreen(float x, float y) const;
  Vec2 touchToScreen(float x, float y) const;
  // Whether vsync alone keeps frames at this rate.
  bool vsyncPaces(int framesPerSecond) const;

  WindowSize size_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
  Vec2 drawableSize_{0.0f, 0.0f};
  Vec2 stick_{0.0f, 0.0f};  // the left stick of the controller last moved
  PixelRect picture_;
  bool vsync_ = false;
  int refreshRate_ = 0;
  std::optional<std::int64_t> primaryFinger_;
};

}  // namespace sc
