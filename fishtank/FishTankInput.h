#pragma once
// A gesture recogniser of the tank's touch input: told of the primary pointer's press, hold and
// release every frame by FishTankInputManager.

#include "engine/math/Types.h"

namespace Kestrel::FishTank {

class FishTankInputManager;

class FishTankInput {
 public:
  explicit FishTankInput(FishTankInputManager& manager) : m_InputManager(&manager) {}
  virtual ~FishTankInput() = default;

  sc::Vec2 StartPos() const { return startPos_; }
  sc::Vec2 RunningPos() const { return runningPos_; }
  sc::Vec2 EndPos() const { return endPos_; }
  bool IsActiveInput() const;

  virtual void ListenToDown();
  virtual void ListenToContinuous();
  virtual void ListenToUp();

 protected:
  sc::Vec2 PointerPosition() const;
  FishTankInputManager* m_InputManager;

 private:
  sc::Vec2 startPos_{0.0f};
  sc::Vec2 runningPos_{0.0f};
  sc::Vec2 endPos_{0.0f};
};

}  // namespace Kestrel::FishTank
