#pragma once
// Everything the command line decided, as plain data. Empty paths and unset optionals mean
// "not given"; the defaults that depend on the machine (save folder, asset folder) are already
// filled in by the parser.

#include "engine/core/Clock.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sc {

enum class LaunchCommand { Play, ShowPrefs, SetPref, Validate, ExportSave, ImportSave };

struct WindowSize {
  int width = 540;
  int height = 960;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

struct LaunchOptions {
  LaunchCommand command = LaunchCommand::Play;

  // --- playing ---
  bool headless = false;
  std::optional<int> frames;
  std::optional<double> seconds;
  // With the autoplayer: stop once it has played this many levels through.
  std::optional<int> levels;
  std::filesystem::path saveDir;
  std::filesystem::path servicesFile;
  std::optional<std::uint64_t> seed;
  std::filesystem::path scriptFile;
  bool autoplay = false;
  // The fixed start of the wall clock: UTC time and the local offset it was written with.
  std::optional<std::pair<Clock::TimePoint, std::chrono::seconds>> now;
  std::string language;
  WindowSize window;
  std::filesystem::path screenshotFile;
  // The frames (from 1) after which a screenshot is written, in increasing order.
  std::vector<int> screenshotFrames;
  std::filesystem::path logFile;
  // Take the feature records from the designer's debug asset instead of the configuration service.
  bool debugConfig = false;

  // --- prefs set ---
  std::string prefKey;
  std::optional<int> prefInt;
  std::optional<std::string> prefText;

  // --- save export, save import ---
  std::filesystem::path saveFile;

  // --- validate ---
  std::filesystem::path assetsDir;
};

}  // namespace sc
