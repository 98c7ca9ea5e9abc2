#pragma once
// The tank's glass box, fitted into the camera's view: its front pane lies m_DistFromCam in front
// of the camera, and its back pane goes deeper as the capacity level rises (halfway through the
// frustum at level 1, the far cross-section at level 100). Its panes sit on the glass layer, which
// the fish steer clear of. It also makes the decoration slots and tells them the cross-sections.

#include "core/UsefulExtensions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace sc {
class GameObject;
}

namespace Kestrel::FishTank {

class FishTankDecoration;

class FishTank : public sc::Behaviour {
 public:
  using ClipPoints = Brindle::Gameplay::UsefulExtensions::CameraClipPoints;
  enum Pane { Left = 0, Right = 1, Bot = 2, Top = 3, Backward = 4, Forward = 5 };

  sc::Vec3 TankSize{0.0f};
  std::array<sc::Ref<sc::GameObject>, 6> m_FishTankGlass;
  float m_DistFromCam = 10.0f;
  float m_TankDepthMax = 20.0f;
  ClipPoints nearClipPlane;
  ClipPoints farClipPlane;
  float CurrentDepthPercent01 = 0.0f;
  float m_FishDepthMax = 10.0f;
  // Templates of the slots, made in order under the tank.
  std::vector<std::string> m_FishTankDecoration;
  std::vector<sc::Ref<FishTankDecoration>> FishTankDecorations;

  sc::GameObject* LeftGlass() const { return m_FishTankGlass[Left].get(); }
  sc::GameObject* RightGlass() const { return m_FishTankGlass[Right].get(); }
  sc::GameObject* BotGlass() const { return m_FishTankGlass[Bot].get(); }
  sc::GameObject* TopGlass() const { return m_FishTankGlass[Top].get(); }
  sc::GameObject* BackwardGlass() const { return m_FishTankGlass[Backward].get(); }
  sc::GameObject* ForwardGlass() const { return m_FishTankGlass[Forward].get(); }

  // Camera to the origin, the tank in front of it, panes fitted, slots made.
  void Init();
  // Centre and radius of the sphere where fish are born and which they swim about.
  std::pair<sc::Vec3, float> GetSpawningArea() const;
  // Whether a point lies inside the glass, at least margin away from every pane.
  bool Contains(sc::Vec3 point, float margin = 0.0f) const;

  template <class T>
  bool GetDecorationOfType(T*& found) const {
    for (const sc::Ref<FishTankDecoration>& slot : FishTankDecorations)
      if (auto* typed = dynamic_cast<T*>(slot.get())) {
        found = typed;
        return true;
      }
    found = nullptr;
    return false;
  }

 private:
  void FitGlass(float depthFraction);
  float forwardPaneZ_ = 0.0f;
  void MakeDecorations();
};

}  // namespace Kestrel::FishTank
