// The --services file: any text gives a usable configuration.
#include "fuzz/FuzzSupport.h"
#include "services/sdk/ServicesConfig.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sc::fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Kestrel::Distribution::ServicesConfig;
  // Reads the same text once for each value of the flag, so the checks below cover both modes.
  for (bool headless : {true, false}) {
    ServicesConfig config = ServicesConfig::fromText(sc::fuzz::text(data, size), "services.json", headless);
    // Infinity would pass the comparison with zero, so finiteness is asked for separately; zero
    // itself is accepted.
    sc::fuzz::require(std::isfinite(config.initDelay) && config.initDelay >= 0.0f, "the start-up delay is a time");
    sc::fuzz::require(std::isfinite(config.adDuration) && config.adDuration >= 0.0f, "an ad lasts a time");
  }
  return 0;
}
