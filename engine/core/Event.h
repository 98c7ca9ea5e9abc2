#pragma once
// A typed event. Raising calls, in subscription order, the handlers that were subscribed when the
// raise began: a handler added during a raise is first called by the next raise; a handler
// disconnected during a raise is not called any more, even later in the same raise (its owner may
// be gone). Raising with no subscriber does nothing. Raises may nest.

#include "engine/core/Connection.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace sc {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Connection subscribe(Handler handler) {
    if (raiseDepth_ == 0) compact();
    auto slot = std::make_shared<Slot>();
    slot->handler = std::move(handler);
    slots_.push_back(slot);
    return Connection(slot);
  }

  void raise(Args... args) {
    const std::size_t count = slots_.size();
    ++raiseDepth_;
    for (std::size_t i = 0; i < count; ++i) {
      // Keep the slot alive while its handler runs even if it disconnects itself.
      std::shared_ptr<Slot> slot = slots_[i];
      if (slot->connected) slot->handler(args...);
    }
    if (--raiseDepth_ == 0) compact();
  }

  std::size_t listenerCount() const {
    return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(),
                                                  [](const auto& s) { return s->connected; }));
  }

  void clear() {
    for (auto& slot : slots_) slot->connected = false;
    if (raiseDepth_ == 0) slots_.clear();
  }

 private:
  struct Slot : detail::SlotBase {
    Handler handler;
  };

  void compact() {
    std::erase_if(slots_, [](const auto& s) { return !s->connected; });
  }

  std::vector<std::shared_ptr<Slot>> slots_;
  int raiseDepth_ = 0;
};

}  // namespace sc
