/*
 * Checks how much normal-speed time a flight is worth when slow motion sets in during it.
 */
#include "app/SlowMotionLead.h"

#include <gtest/gtest.h>

namespace {

using sc::SlowMotionLead;

TEST(SlowMotionLeadTest, AFlightCountsForHowFarTheFishGetAtTheirRampedPace) {
  struct Case {
    const char* what;
    // With activation 0.5 the pace drops by 2 per second, so reaching 0.33 takes 0.67 / 2 = 0.335
    // s; a flight of 0.2 s covers 0.2 - 0.2^2 = 0.16.
    float flight, factor, activation, lead;
  };
  // The pace falls from 1 to 0.33 over 0.335 s, covering 0.335 - 0.335^2 / 1 = 0.2228 s' worth.
  const Case cases[] = {
      {"no slow motion", 1.2f, 1.0f, 0.5f, 1.2f},
      {"a jump to the factor", 1.2f, 0.33f, 0.0f, 0.396f},
      {"landing while still ramping", 0.2f, 0.33f, 0.5f, 0.2f - 0.04f},
      {"ramped, then slow", 1.2f, 0.33f, 0.5f, 0.335f - 0.335f * 0.335f + 0.33f * (1.2f - 0.335f)},
      {"no flight", 0.0f, 0.33f, 0.5f, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(SlowMotionLead::FlightLead(c.flight, c.factor, c.activation), c.lead, 1e-4f) << c.what;
}

}  // namespace
