#pragma once
// The fish jumping into the tank (or out of it) when its button is tapped: a model of the species
// arcs from below the screen into the water with a splash, or out of it. At most one runs at a
// time; the selector drops taps meanwhile.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

#include <functional>
#include <memory>

namespace sc {
class Camera;
class GameObject;
}  // namespace sc

namespace Kestrel::FishTank {

class FishData;

class FishButtonAnimation : public sc::Behaviour {
 public:
  // The render layer drawn above the interface.
  static constexpr int kAboveInterfaceLayer = 17;
  static constexpr float kSeconds = 1.0f;
  static constexpr float kSplashAfter = 0.8f;
  static inline bool IsAnimationInProgress = false;

  sc::Ref<sc::Camera> m_Camera;

  // Which way is read from the species' saved record: in the tank now means jumping in.
  void AnimateFish3D(const std::shared_ptr<FishData>& species, std::function<void()> onComplete);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  sc::GameObject* MakeModel(const FishData& species, sc::Vec3 position, sc::Vec3 angles);
  void Jump(sc::GameObject& model, sc::Vec3 from, sc::Vec3 to, float height, sc::Vec3 endAngles);
  void Splash(sc::Vec3 at);
};

}  // namespace Kestrel::FishTank
