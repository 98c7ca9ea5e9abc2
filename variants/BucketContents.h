#pragma once
// The bucket's fish by name, in the order the bucket hands them out: the order the names came in,
// except that a new name takes the place of the name taken out last (the places freed by names
// taken out are filled again last-freed first).

#include "variants/BucketData.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Brindle::IdleArcade {

class BucketContents {
 public:
  using Entry = std::pair<std::string, BucketData>;

  BucketData* find(const std::string& name);
  // Adds a name that is not in yet.
  void add(const std::string& name, BucketData data);
  void remove(const std::string& name);
  void clear();
  bool empty() const;
  // The entries in the bucket's order.
  std::vector<Entry> entries() const;
  // The first entry in the bucket's order; null when empty.
  Entry* first();

 private:
  std::vector<std::optional<Entry>> places_;
  std::vector<std::size_t> freed_;  // the last freed place at the back
};

}  // namespace Brindle::IdleArcade
