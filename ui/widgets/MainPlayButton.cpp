#include "ui/widgets/MainPlayButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Brindle::UI {

void MainPlayButton::OnCreate() {
  if (sc::Button* button = m_MainPlayButton.get()) listen(button->onClick, [] { OnMainPlayButtonClicked.raise(); });
}

}  // namespace Brindle::UI
