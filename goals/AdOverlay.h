#pragma once
// The stand-in for an advertisement while the simulated services show one: a dimmed screen with a
// card clearly marked as a placeholder, what kind of advertisement it stands for (a video offers
// a reward), and how many seconds are left. Where the player is asked (the windowed default), a
// finish button ends the video as watched, so its reward follows, and a close button ends it early,
// without the reward; an interstitial can only be closed. Nothing is shown while no advertisement
// is on screen. The card blocks touches to the game beneath it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class Button;
class GameObject;
class Text;
}  // namespace sc

namespace Brindle::UI {

class AdOverlay : public sc::Behaviour {
 public:
  // --- scene layout ---
  sc::Ref<sc::GameObject> content;     // the backdrop and the card, shown while an ad plays
  sc::Ref<sc::GameObject> videoMark;   // shown for a rewarded video
  sc::Ref<sc::Text> countdown;         // "Ends in N s"
  sc::Ref<sc::Button> finishButton;    // a video watched to the end
  sc::Ref<sc::Button> closeButton;     // closed early

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void showCountdown(int seconds);

  int shownSeconds_ = -1;
};

}  // namespace Brindle::UI
