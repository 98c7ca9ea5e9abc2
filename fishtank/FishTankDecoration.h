#pragma once
// A decoration slot of the tank: its options in display order, exactly one of them shown at a
// time. Each kind of slot says where it sits in the tank and what showing an option does.
//
// Init finds the option saved as shown, or owns and shows the first one: every slot's first option
// belongs to the player from the first visit.

#include "core/UsefulExtensions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "fishtank/FishTankDecorationData.h"

#include <memory>
#include <string>
#include <vector>

namespace sc {
class GameObject;
}

namespace Kestrel::FishTank {

class FishTankDecoration : public sc::Behaviour {
 public:
  using ClipPoints = Brindle::Gameplay::UsefulExtensions::CameraClipPoints;

  // The popup content template that edits this slot.
  std::string m_PopUpContent;
  std::vector<std::shared_ptr<FishTankDecorationData>> m_Decorations;
  sc::Ref<sc::GameObject> m_CurrentDecoration;
  ClipPoints m_NearClipPlane;
  ClipPoints m_FarClipPlane;

  // The slot's title: a translation key.
  virtual std::string DecorationName() const = 0;
  // Which option is shown; a slot that keeps it elsewhere says so.
  virtual int CurrentIndex() const { return currentIndex_; }
  virtual void CurrentIndex(int index) { currentIndex_ = index; }
  // Shows the option at index (wrapped round the options), saving which one is shown; an animated
  // change pops the model in on the slots that do so.
  virtual void SetCurrentDecorationAs(int index, bool animated);
  virtual void SetPosition() = 0;

  void Init(const ClipPoints& nearPlane, const ClipPoints& farPlane);
  std::shared_ptr<FishTankDecorationData> CurrentDecoration() const;

 protected:
  // Destroys the shown model, places the slot and builds the model of that option under it.
  void ShowModel(const FishTankDecorationData& option);
  // Scale 0, up to 1.6 and back to 1 in 0.2 seconds each.
  void PopIn();
  int WrappedIndex(int index) const;

  bool popsIn_ = false;

 private:
  int currentIndex_ = 0;
};

}  // namespace Kestrel::FishTank
