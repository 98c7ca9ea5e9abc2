#pragma once
// The one-time introduction of rubbish missions: at the level start where rubbish first comes
// into play it opens over the level, pauses play and shows the first mission (pieces to collect
// and the reward). Closing it resumes play and sends the trash icon out of its bin.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brindle::UI {

class FirstTimeRubbishMissionController : public sc::Behaviour {
 public:
  // The bin image's world position.
  static inline sc::Event<sc::Vec3> OnMissionPanelClosed;

  // --- scene layout ---
  sc::Ref<sc::Button> closeButton;
  sc::Ref<sc::Text> rewardText;
  sc::Ref<sc::Text> targetAmountText;
  sc::Ref<sc::Image> binImage;

  // Whether the panel opens at this level start (it never has before, and rubbish comes now).
  static bool ShouldOpen();

  void ListenLevelStarted();
  void Close();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void open();
};

}  // namespace Brindle::UI
