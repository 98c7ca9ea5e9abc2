#pragma once
// The upgrade panels of the between-levels screen (the classic one and the experienced fisher's,
// under one hub), their buttons named "UpgradeButton_<Track>", the tutorial hand, and the
// particle bursts at the fisherman that greet each purchase.

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Brindle::UI {

class UpgradeUIHub;

// Both panels start scaled to zero; the screen controller shows the active one between levels.
UpgradeUIHub& buildUpgradePanel(sc::World& world, sc::RectTransform& screensLayer);

}  // namespace Brindle::UI
