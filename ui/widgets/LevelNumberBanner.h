#pragma once
// The level number over the playing field. "Show" pops it in with a little bounce; it then stays
// for the whole level.

#include "engine/core/Behaviour.h"
#include "engine/tween/TweenHandle.h"

#include <string_view>

namespace Brindle::UI {

class LevelNumberBanner : public sc::Behaviour {
 public:
  static constexpr std::string_view kShowTrigger = "Show";

  float popSeconds = 0.45f;

  void SetTrigger(std::string_view trigger);
  void SetShown(bool shown);

 private:
  sc::TweenHandle pop_;
};

}  // namespace Brindle::UI
