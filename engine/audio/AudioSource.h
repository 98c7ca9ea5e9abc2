#pragma once
// Plays clips at its object. Each live source has a voice of its own in the audio system, so any
// number of sources sound at once; playing again, or playing after a change of clip, cuts off what
// the source played before. A source stops when it is disabled, its object is deactivated or it
// is destroyed. Volume and pitch are clamped to their ranges (NaN reads as the lowest value);
// the loop flag and the pitch take effect at the next play, the volume at once.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>

namespace sc {

class AudioSystem;

class AudioSource final : public Component {
 public:
  static constexpr float kMinimumPitch = 0.25f;
  static constexpr float kMaximumPitch = 4.0f;

  AudioSource() = default;
  explicit AudioSource(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A different clip stops the one playing.
  void setClip(std::shared_ptr<const AudioClip> clip);

  float volume() const { return volume_; }
  void setVolume(float volume);
  float pitch() const { return pitch_; }
  void setPitch(float pitch);
  bool loops() const { return loops_; }
  void setLoops(bool loops) { loops_ = loops; }
  // Plays the clip the first time the source becomes live.
  bool playsOnCreate() const { return playsOnCreate_; }
  void setPlaysOnCreate(bool plays) { playsOnCreate_ = plays; }

  // Plays the clip from its start. Logs and does nothing without a clip or while not live.
  void play();
  void stop();
  bool isPlaying() const;

 protected:
  void onLiveChanged(bool live) override;

 private:
  friend class AudioSystem;

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loops_ = false;
  bool playsOnCreate_ = false;
  bool playedOnCreate_ = false;
  // Set by the audio system while the source is live.
  AudioSystem* system_ = nullptr;
  int voice_ = -1;
};

}  // namespace sc
