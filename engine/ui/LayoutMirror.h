#pragma once
// Mirrors an interface layout left for right, for languages read from right to left: every
// element under the root (the root too) swaps its horizontal anchors, pivot and position to the
// other side; texts aligned to one side move to the other; horizontal fills and sliders run the
// other way; row layouts line up from the other end. Mirroring twice gives the layout back.
// Pictures are not flipped: a coin or a fish looks the same in every language.

namespace sc {

class RectTransform;

void mirrorHorizontally(RectTransform& root);

}  // namespace sc
