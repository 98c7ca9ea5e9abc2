#pragma once
// The question mark over an undiscovered fish. It sits in the tank as an object of its own (so it
// goes when its fish's silhouette goes) and draws as a crisp interface label kept over that point
// of the aquarium camera's picture.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class Camera;
class RectTransform;
class Text;
}  // namespace sc

namespace Brindle::Gameplay {

class AquariumQuestionMark : public sc::Behaviour {
 public:
  static constexpr int kFontSize = 110;

  // The label goes under `page` and follows this object as `camera` sees it.
  void Bind(sc::RectTransform& page, sc::Camera& camera);
  sc::Text* Label() const { return label_.get(); }

 protected:
  void OnLateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void follow();
  void setLabelShown(bool shown);

  sc::Ref<sc::Text> label_;
  sc::Ref<sc::Camera> camera_;
};

}  // namespace Brindle::Gameplay
