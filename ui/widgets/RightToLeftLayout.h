#pragma once
// Keeps an interface layout mirrored while the language reads right to left: the header's money
// counter moves to the right and its restart button to the left, rows of buttons line up from
// the right, and so on (see sc::mirrorHorizontally). Put on a layer once its panels are built;
// the game world and what follows it on the screen stay as they are. The left-handed assist
// mirrors the layout the other way: left to right for a right-to-left language.

#include "engine/core/Behaviour.h"

namespace sc {
class GameObject;
class RectTransform;
}  // namespace sc

namespace Brindle::UI {

class RightToLeftLayout : public sc::Behaviour {
 public:
  // Adds the behaviour to the layer and mirrors the layer at once when the language asks for it,
  // so that what its panels remember of their layout when created is already mirrored.
  static RightToLeftLayout& Apply(sc::RectTransform& layer);

  bool IsMirrored() const { return mirrored_; }
  // An element built after its layer was mirrored (a page added at run time) is mirrored to
  // match the layer; the layer's later changes of direction take it along with the rest.
  static void MatchLayer(sc::RectTransform& built);
  // Whether the element lies in a mirrored layer: code that places it by fixed offsets mirrors them.
  static bool IsMirroredAt(const sc::GameObject& element);

 protected:
  void OnCreate() override;

 private:
  void followLanguage();

  bool mirrored_ = false;
};

}  // namespace Brindle::UI
