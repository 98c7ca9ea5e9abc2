#pragma once
// A table of catch records keyed by the catchable object's name that keeps the order in which
// names were first added: that order is the level's target order.

#include "fisherman/FishCounterData.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brindle::Gameplay {

class CatchTable {
 public:
  using Entry = std::pair<std::string, FishCounterData>;

  FishCounterData* find(std::string_view name);
  const FishCounterData* find(std::string_view name) const;
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  // Appends the name at the end of the order; an existing name is returned as it is.
  FishCounterData& add(const std::string& name, const FishCounterData& record);
  void clear() { entries_.clear(); }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>& entries() { return entries_; }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace Brindle::Gameplay
