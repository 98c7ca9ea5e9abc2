#pragma once
// A tester's tool in development builds, kept across scene loads: L shows the next language of
// the table (wrapping), O shows every key's longest translation, to find texts that overflow.

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace Kestrel::Distribution {

class LocalizationDebugger : public sc::Behaviour {
 public:
  // Key names as sc::keyFromName reads them.
  static constexpr std::string_view NextLanguageKey = "L";
  static constexpr std::string_view LongestStringKey = "O";

  bool longestStringModeEnabled = false;
  int _forcedIndex = -1;
  std::vector<std::string> _languageCodes;

  // What L does: forces the next language code and leaves the longest-string mode.
  void ShowNextLanguage();
  // What O does.
  void ShowLongestStrings();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace Kestrel::Distribution
