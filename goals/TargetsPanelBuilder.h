#pragma once
// Builds what the target panel needs on the game interface: both layouts of the panel at the top
// of the playing overlay (under the header), the hub that chooses between them, the trash icon of
// the rubbish mission below the targets, and the introduction panel of rubbish missions among the
// popups. Also registers the pool templates of the flying icons and coins.

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Brindle::UI {

class TargetAmountControllerHUB;

TargetAmountControllerHUB& buildTargetsPanel(sc::World& world, sc::RectTransform& overlay, sc::RectTransform& popups);

}  // namespace Brindle::UI
