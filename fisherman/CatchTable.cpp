/*
 * Looks names up by a linear scan of the entries, so that add can keep them unique.
 */
#include "fisherman/CatchTable.h"

#include <algorithm>

namespace Brindle::Gameplay {

FishCounterData* CatchTable::find(std::string_view name) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.first == name; });
  return it == entries_.end() ? nullptr : &it->second;
}

const FishCounterData* CatchTable::find(std::string_view name) const {
  return const_cast<CatchTable*>(this)->find(name);
}

// The returned reference holds only until another new name is added, as the vector may move.
FishCounterData& CatchTable::add(const std::string& name, const FishCounterData& record) {
  if (FishCounterData* existing = find(name)) return *existing;
  return entries_.emplace_back(name, record).second;
}

}  // namespace Brindle::Gameplay
