#pragma once
// Shared pieces of the audio tests: a scratch folder, a WAV writer for fixtures in any PCM
// layout, clips of a known length, and a way to run a world until something happens.

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDirectory.h"

namespace sc::audio_test {

using TempFolder = sc::test::TempDirectory;

inline void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A PCM WAV file; `data` holds the raw sample bytes as they go in the file.
inline std::string wavBytes(int channels, int sampleRate, int bitsPerSample, const std::string& data) {
  const int blockAlign = channels * bitsPerSample / 8;
  std::string out = "RIFF";
  appendLittleEndian(out, static_cast<std::uint32_t>(36 + data.size()), 4);
  out += "WAVEfmt ";
  appendLittleEndian(out, 16, 4);
  appendLittleEndian(out, 1, 2);
  appendLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
  appendLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
  appendLittleEndian(out, static_cast<std::uint32_t>(sampleRate * blockAlign), 4);
  appendLittleEndian(out, static_cast<std::uint32_t>(blockAlign), 2);
  appendLittleEndian(out, static_cast<std::uint32_t>(bitsPerSample), 2);
  out += "data";
  appendLittleEndian(out, static_cast<std::uint32_t>(data.size()), 4);
  return out + data;
}

// A quiet, flat mono clip of the given length at 22050 Hz.
inline std::shared_ptr<const AudioClip> clipOfSeconds(double seconds, std::string name = "test clip") {
  const auto frames = static_cast<std::size_t>(seconds * 22050.0 + 0.5);
  return AudioClip::fromSamples(std::move(name), std::vector<std::int16_t>(frames, 100), 1, 22050);
}

// Steps the world at 60 frames a second, waiting for real time to pass as well, until `done`
// holds or `timeoutSeconds` of real time have gone. Returns whether `done` came true.
inline bool runUntil(World& world, const std::function<bool()>& done, double timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    world.step(1.0f / 60.0f);
  }
  return true;
}

}  // namespace sc::audio_test
