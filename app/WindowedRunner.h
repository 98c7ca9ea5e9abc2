#pragma once
// Plays a run in a window: a resizable portrait SDL window with an OpenGL 4.3 core context, mouse
// and the first finger on the screen as the game's pointer, keys (Escape is the back button),
// closing the window quits. Frames are paced to the world's target frame rate and each one is given
// the real time it took.

#include "app/LaunchOptions.h"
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
  // Window coordinates (origin top-left) to screen pixels (origin bottom-left).
  Vec2 windowToScreen(float x, float y) const;
  Vec2 touchToScreen(float x, float y) const;
  void present();

  WindowSize size_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
  Vec2 drawableSize_{0.0f, 0.0f};
  std::optional<std::int64_t> primaryFinger_;
};

}  // namespace sc
