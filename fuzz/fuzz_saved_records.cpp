// The JSON records the save store keeps: whatever a record's text holds, reading it either fails
// cleanly or gives a record that writes and reads back to itself. The first byte picks the record.
#include "core/DateTimeText.h"
#include "core/LevelCompletionData.h"
#include "core/PersistentFishData.h"
#include "core/ZoningData.h"
#include "engine/storage/JsonRecord.h"
#include "fuzz/FuzzSupport.h"

namespace {

template <class Record>
void readAndRewrite(std::string_view text) {
  Record record;
  std::string error;
  if (!sc::json_record::read(text, record, &error)) {
    sc::fuzz::require(!error.empty(), "a record that was not read says why");
    return;
  }
  const std::string written = sc::json_record::write(record);
  Record again;
  sc::fuzz::require(sc::json_record::read(written, again, &error), "a written record reads back");
  sc::fuzz::require(sc::json_record::write(again) == written, "a record reads back to itself");
  if constexpr (std::is_same_v<Record, Kestrel::FishTank::PersistentFishData>) {
    // The game reads the catch date with the latest moment as fallback.
    Brindle::Data::DateTimeText::ParseOr(record.CatchDate, Brindle::Data::DateTimeText::MaxValue());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sc::fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text = sc::fuzz::text(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0: readAndRewrite<Kestrel::FishTank::PersistentFishData>(text); break;
    case 1: readAndRewrite<Brindle::Data::StageCompletionData>(text); break;
    default: readAndRewrite<Brindle::Gameplay::ZoningData::PersistentFishData>(text); break;
  }
  return 0;
}
