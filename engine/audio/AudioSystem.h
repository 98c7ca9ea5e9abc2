#pragma once
// The sound service of a world: it owns the output device, gives every live AudioSource a voice,
// applies the master volume and mute, and keeps the clips loaded by name.
//
// The output opens when a sound first plays (or by open()) and falls back step by step: the sound card, then
// the mixer on SDL's silent dummy driver (headless runs and machines without sound hardware run
// the very same mixer code), then no mixer at all, which still keeps play state in unscaled game
// time. Each frame, after input, the backend's clock advances by the unscaled frame time.

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/WorldSystem.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

class AudioSource;
class World;

class AudioSystem final : public WorldSystem {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  // Opens the preferred output, or the next one down when it is not available, and returns what
  // opened. An output already open is closed first, which stops every sound.
  AudioOutput open(AudioOutput preferred);
  // The output in use, opening the sound card (or what it falls back to) if nothing is open yet.
  AudioOutput output();

  float masterVolume() const { return masterVolume_; }
  // Clamped to 0..1; NaN reads as 0.
  void setMasterVolume(float volume);
  bool muted() const { return muted_; }
  void setMuted(bool muted);
  // What the source is heard at: its volume times the master volume; 0 while muted, not live or
  // before any output is open.
  float outputVolume(const AudioSource& source) const;

  // Where clip() looks for sounds: "assets/sounds" under the working folder unless set.
  const std::filesystem::path& soundsFolder() const { return soundsFolder_; }
  void setSoundsFolder(std::filesystem::path folder);
  // The clip in <sounds folder>/NAME.wav, loaded on first request. A missing or bad file is
  // reported once and gives null from then on.
  std::shared_ptr<const AudioClip> clip(std::string_view name);

  void afterInput(World& world) override;

 private:
  friend class AudioSource;

  AudioBackend& backend();
  void attach(AudioSource& source);
  void detach(AudioSource& source);
  void start(AudioSource& source);
  void halt(AudioSource& source);
  bool isPlaying(const AudioSource& source) const;
  void refreshVolume(AudioSource& source);
  float volumeFor(const AudioSource& source) const;

  std::unique_ptr<AudioBackend> backend_;
  // Voice i belongs to voices_[i]; null marks a free voice.
  std::vector<AudioSource*> voices_;
  float masterVolume_ = 1.0f;
  bool muted_ = false;
  std::filesystem::path soundsFolder_ = "assets/sounds";
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace sc
