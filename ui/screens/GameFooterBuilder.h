#pragma once
// Builds the footer: the classic bar and the fish tank's bar, each with its buttons and the arrow
// that slides it away.

namespace sc {
class RectTransform;
}

namespace Brindle::UI {

void buildGameFooter(sc::RectTransform& footerLayer);

}  // namespace Brindle::UI
