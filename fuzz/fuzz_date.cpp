// The date texts: --now (ISO 8601) and the saved catch dates. Whatever is accepted formats and
// parses back to the same moment.
#include "core/DateTimeText.h"
#include "engine/core/Clock.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sc::fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = sc::fuzz::text(data, size);
  if (auto parsed = sc::Clock::parseIso8601(text)) {
    const std::string written = sc::Clock::formatIso8601Utc(parsed->first);
    auto again = sc::Clock::parseIso8601(written);
    // Compared in whole seconds, since the written form need not carry a fraction: a moment half a
    // second past noon has to come back as noon exactly.
    sc::fuzz::require(again && again->first == std::chrono::floor<std::chrono::seconds>(parsed->first),
                      "an accepted --now date writes and reads back to itself");
    sc::Clock clock;
    clock.setFixedStart(parsed->first, parsed->second);
    clock.advance(3600.0);
    // The result is dropped; the call only has to get through with an accepted date as the start,
    // moved on by one hour.
    clock.nowLocal();
  }
  using Brindle::Data::DateTimeText;
  if (auto moment = DateTimeText::Parse(text)) {
    auto again = DateTimeText::Parse(DateTimeText::Format(*moment));
    // Unlike the date above, this one must match exactly, with no rounding first.
    sc::fuzz::require(again && *again == *moment, "an accepted catch date writes and reads back to itself");
  }
  return 0;
}
