/*
 * Ties Localization::Dispose to this system's destructor, so the world's teardown releases the
 * translations.
 */
#include "ui/localization/LocalizationShutdown.h"

#include "ui/localization/Localization.h"

namespace Kestrel::Distribution {

LocalizationShutdown::~LocalizationShutdown() { Localization::Dispose(); }

}  // namespace Kestrel::Distribution
