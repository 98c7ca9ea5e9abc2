/*
 * Keeps entries in optional slots beside a stack of emptied slot numbers, so taking a name out
 * never shifts the others and a pass from the front meets them in the bucket's order.
 */
#include "variants/BucketContents.h"

namespace Brindle::IdleArcade {

BucketData* BucketContents::find(const std::string& name) {
  for (std::optional<Entry>& place : places_)
    if (place && place->first == name) return &place->second;
  return nullptr;
}

void BucketContents::add(const std::string& name, BucketData data) {
  if (freed_.empty()) {
    places_.emplace_back(Entry{name, data});
    return;
  }
  // After A, B and C, removing A and then C leaves freed_ as 0, 2, so D takes slot 2 and E slot 0:
  // the order is E, B, D.
  places_[freed_.back()] = Entry{name, data};
  freed_.pop_back();
}

void BucketContents::remove(const std::string& name) {
  for (std::size_t i = 0; i < places_.size(); ++i)
    if (places_[i] && places_[i]->first == name) {
      places_[i].reset();
      freed_.push_back(i);
      return;
    }
}

void BucketContents::clear() {
  places_.clear();
  freed_.clear();
}

// Each emptied slot is in freed_ exactly once, so equal sizes mean no entry is left.
bool BucketContents::empty() const { return places_.size() == freed_.size(); }

std::vector<BucketContents::Entry> BucketContents::entries() const {
  std::vector<Entry> inOrder;
  for (const std::optional<Entry>& place : places_)
    if (place) inOrder.push_back(*place);
  return inOrder;
}

BucketContents::Entry* BucketContents::first() {
  for (std::optional<Entry>& place : places_)
    if (place) return &*place;
  return nullptr;
}

}  // namespace Brindle::IdleArcade
