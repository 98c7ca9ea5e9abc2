#pragma once
// Builds the footer: the classic bar and the fish tank's bar, each with its buttons and the arrow
// that slides it away.

#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace sc {
class Button;
class RectTransform;
}  // namespace sc

namespace Brindle::UI {

class UIController;

// Each footer button with what it asks of the screen controller, for the game interface to
// connect once the controller exists.
struct GameFooterParts {
  struct Action {
    sc::Ref<sc::Button> button;
    std::function<void(UIController&)> onClick;
  };
  std::vector<Action> buttons;
};

GameFooterParts buildGameFooter(sc::RectTransform& footerLayer);

}  // namespace Brindle::UI
