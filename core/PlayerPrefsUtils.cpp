/*
 * Stores booleans through the integer calls of the runtime's save store, converting in both
 * directions, the default value included.
 */
#include "core/PlayerPrefsUtils.h"

#include "core/Runtime.h"

namespace Kestrel::Visual::UI {

bool PlayerPrefsUtils::GetBool(std::string_view key, bool defaultValue) {
  return Brindle::Gameplay::Runtime::store().getInt(key, defaultValue ? 1 : 0) != 0;
}

void PlayerPrefsUtils::SetBool(std::string_view key, bool value) {
  Brindle::Gameplay::Runtime::store().setInt(key, value ? 1 : 0);
}

}  // namespace Kestrel::Visual::UI
