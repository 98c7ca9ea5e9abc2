/*
 * Checks the turning of moments into "MM/DD/YYYY HH:MM:SS" text and back. The tests write known
 * moments, read back what was written, and parse hand-made texts, both good and bad. A text that
 * is not a date gives an empty optional from Parse and the caller's fallback from ParseOr.
 */
#include "core/DateTimeText.h"

#include <gtest/gtest.h>

namespace {

using Brindle::Data::DateTimeText;
using namespace std::chrono;

DateTimeText::Moment at(int y, unsigned mo, unsigned d, int h, int mi, int s) {
  return sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s};
}

TEST(DateTimeTextTest, WritesMonthDayYearAndTwentyFourHourTime) {
  EXPECT_EQ(DateTimeText::Format(at(2026, 12, 23, 10, 0, 0)), "12/23/2026 10:00:00");
  EXPECT_EQ(DateTimeText::Format(at(2024, 3, 4, 5, 6, 7)), "03/04/2024 05:06:07");
  EXPECT_EQ(DateTimeText::Format(at(1, 1, 1, 0, 0, 0)), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTimeText::MaxValueText(), "12/31/9999 23:59:59");
  // Beyond the maximum the text stays at the last moment of year 9999, so the year never grows to
  // five digits.
  EXPECT_EQ(DateTimeText::Format(DateTimeText::MaxValue() + days{400}), "12/31/9999 23:59:59");
}

TEST(DateTimeTextTest, RoundTrips) {
  // Covers a leap day, both ends of the range and a moment long before 1970, where the count since
  // the epoch is negative.
  const DateTimeText::Moment moments[] = {
      at(1970, 1, 1, 0, 0, 0),    at(2024, 2, 29, 23, 59, 59), at(2000, 12, 31, 12, 0, 1),
      at(1, 1, 1, 0, 0, 0),       DateTimeText::MaxValue(),
  };
  for (DateTimeText::Moment moment : moments) {
    const std::string text = DateTimeText::Format(moment);
    EXPECT_EQ(DateTimeText::Parse(text), moment) << text;
  }
}

TEST(DateTimeTextTest, ParsesTolerantlyAndRejectsWhatIsNotADate) {
  struct Case {
    const char* text;
    std::optional<DateTimeText::Moment> expected;
  };
  // A missing time means midnight and missing seconds mean zero. A field out of range rejects the
  // whole text and never rolls over, so 02/30 does not become 1 March.
  const Case cases[] = {
      {"1/2/2024 3:04:05", at(2024, 1, 2, 3, 4, 5)},
      {"  12/23/2026 10:00:00 ", at(2026, 12, 23, 10, 0, 0)},
      {"12/23/2026", at(2026, 12, 23, 0, 0, 0)},
      {"12/23/2026 10:30", at(2026, 12, 23, 10, 30, 0)},
      {"", std::nullopt},
      {"garbage", std::nullopt},
      {"13/01/2024 00:00:00", std::nullopt},
      {"02/30/2024 00:00:00", std::nullopt},
      {"00/10/2024", std::nullopt},
      {"01/01/0000 00:00:00", std::nullopt},
      {"12/23/2026 24:00:00", std::nullopt},
      {"12/23/2026 10:60:00", std::nullopt},
      {"12/23/2026 10:00:00 PM", std::nullopt},
      {"12/23/2026T10:00:00", std::nullopt},
      {"2026-12-23T10:00:00", std::nullopt},
      {"12/23/26 10:00:00", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DateTimeText::Parse(c.text), c.expected) << '"' << c.text << '"';

  const DateTimeText::Moment fallback = at(2020, 5, 5, 5, 5, 5);
  EXPECT_EQ(DateTimeText::ParseOr("23.12.2026 10:00:00", fallback), fallback);
  EXPECT_EQ(DateTimeText::ParseOr("12/23/2026 10:00:00", fallback), at(2026, 12, 23, 10, 0, 0));
}

}  // namespace
