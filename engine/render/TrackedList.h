#pragma once
// The live components of one kind that a system works through every frame, in the order they
// went live. Removing one while the list is being walked leaves a gap that the walk skips and
// that is closed once the walk ends, so a callback may disable anything.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace sc {

template <typename T>
class TrackedList {
 public:
  void add(T& item) { items_.push_back(&item); }

  void remove(T& item) {
    auto it = std::find(items_.begin(), items_.end(), &item);
    if (it == items_.end()) return;
    if (walking_ > 0) {
      *it = nullptr;
      holes_ = true;
    } else {
      items_.erase(it);
    }
  }

  // Calls f for every item in the list when the walk began, and for items added during it.
  template <typename F>
  void forEach(F&& f) {
    ++walking_;
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (T* item = items_[i]) f(*item);
    if (--walking_ == 0 && holes_) {
      std::erase(items_, nullptr);
      holes_ = false;
    }
  }

  // Only holds nulls while a walk is under way.
  const std::vector<T*>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }

 private:
  std::vector<T*> items_;
  int walking_ = 0;
  bool holes_ = false;
};

}  // namespace sc
