/*
 * Gives each output kind the words that AudioSystem's log lines use, and "unknown" for values
 * outside the enum.
 */
#include "engine/audio/AudioBackend.h"

namespace sc {

std::string_view audioOutputName(AudioOutput output) {
  switch (output) {
    case AudioOutput::SoundCard: return "sound card";
    case AudioOutput::SilentMixer: return "silent mixer";
    case AudioOutput::None: return "none";
  }
  return "unknown";
}

}  // namespace sc
