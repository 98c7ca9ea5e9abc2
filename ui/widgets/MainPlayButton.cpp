#include "ui/widgets/MainPlayButton.h"

#include "engine/core/StaticState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Brindle::UI {

void MainPlayButton::OnCreate() {
  if (sc::Button* button = m_MainPlayButton.get()) listen(button->onClick, [] { OnMainPlayButtonClicked.raise(); });
}

// Back as a new process finds them (sc::StaticState).
namespace {
[[maybe_unused]] const bool kMainPlayButtonStaticsOwned = sc::StaticState::registerReset("MainPlayButton", [] {
  MainPlayButton::OnMainPlayButtonClicked.clear();
});
}  // namespace

}  // namespace Brindle::UI
