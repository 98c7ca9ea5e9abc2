/*
 * Turns the MREC record into one line of text, labelling its duration ShowDelay.
 */
#include "data/RemoteConfigRecords.h"

#include <fmt/format.h>

namespace RemoteConfig {

std::string MRECInactivityAdsConfig::ToString() const {
  return fmt::format("IsEnabled = {}, ShowDelay = {}", IsEnabled ? "True" : "False", InactityScreenMrecDuration);
}

}  // namespace RemoteConfig
