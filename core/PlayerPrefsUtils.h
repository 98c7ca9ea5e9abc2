#pragma once
// Booleans in the save store: 1 for true, 0 for false.

#include <string_view>

namespace Kestrel::Visual::UI {

class PlayerPrefsUtils {
 public:
  // Any non-zero integer reads as true; an absent key gives defaultValue.
  static bool GetBool(std::string_view key, bool defaultValue);
  static void SetBool(std::string_view key, bool value);
};

}  // namespace Kestrel::Visual::UI
