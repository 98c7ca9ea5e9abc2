/*
 * Reads slow motion's two settings from designer data, passing the reader each field's current
 * value along with its key.
 */
#include "fishtank/SlowMotionBonusConfigData.h"

#include "engine/storage/FieldReader.h"

namespace Kestrel::FishTank {

void SlowMotionBonusConfigData::ReadKindFields(sc::FieldReader& reader) {
  TimeMultiplier = reader.number("TimeMultiplier", TimeMultiplier, 0.0f, 1.0f);
  ActivationTime = reader.number("ActivationTime", ActivationTime, 0.0f);
}

}  // namespace Kestrel::FishTank
