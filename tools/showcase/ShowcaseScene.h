#pragma once
// A still life of the game for the documentation: the fisherman on the shore, a school of fish in
// the water, the net in flight and an interface panel with text in English, Arabic and Japanese.

namespace sc {
class World;
}

namespace showcase {

void buildShowcaseScene(sc::World& world);

}  // namespace showcase
