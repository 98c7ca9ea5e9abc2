#pragma once
// Turns the game's events into sound effects; nothing else in the game plays one. It lives once,
// across scene loads, and listens to the static events of the parts that raise them, which know
// nothing about sound.
//
// PlaySound drops a request that comes less than the list's cool-down (0.1 s of game time) after
// the last sound started, so rapid events do not stack; the sounds that matter most (a level
// won or lost, a reward, a purchase, a popup) always play, and still start the cool-down. Sounds
// go round a few audio sources, the next one cutting off the oldest. "caught fish" follows a
// catch by 0.4 s of real time, whatever the time scale, and meets the cool-down when it plays.
//
// Sound on or off is s_IsSoundActive; SetSoundActive also mutes the whole audio output, so that
// the background loops and anything else that plays (an advertisement) fall silent with it.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/sound/SFXScriptableObject.h"
#include "ui/sound/SoundNames.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Brindle::UI {

class SFXController final : public sc::Behaviour {
 public:
  static constexpr int kAudioSourceCount = 3;
  static constexpr float kCaughtFishDelaySeconds = 0.4f;

  static SFXController* Instance() { return instance_.get(); }
  static inline bool s_IsSoundActive = true;
  static void SetSoundActive(bool active);

  // Read from the designer data when created.
  SFXScriptableObject sfxList;

  void PlaySound(std::string_view name);
  // Past the cool-down, for the sounds that always play.
  void PlayAlways(std::string_view name);

  // For the fish tank's and the shop's events to call as they come: a fish-tank button, a
  // decoration chosen (an owned one clicks, a new one sounds like a purchase), and a purchase
  // (the tank's capacity, its food, a skin).
  void OnFishtankButtonClicked() { PlaySound(SoundNames::ButtonClick); }
  void OnDecorationChosen(bool alreadyOwned);
  void OnPurchase() { PlayAlways(SoundNames::Upgrade); }

  const std::vector<sc::Ref<sc::AudioSource>>& audioSources() const { return _audiosource; }

  // Sound on, as a fresh program starts.
  static void ResetStaticState();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void createAudioSources();
  void hookSoundEvents();
  void hookFishTankEvents();
  void hookSkinEvents();
  void playCaughtFishLater();

  static inline sc::Ref<SFXController> instance_;

  std::vector<sc::Ref<sc::AudioSource>> _audiosource;
  int _index = 0;
  // Game time of the last sound started; none yet, or cleared by a sound that always plays.
  std::optional<double> _lastSFXTime;
};

}  // namespace Brindle::UI
