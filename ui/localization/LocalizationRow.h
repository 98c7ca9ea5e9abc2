#pragma once
// One key of a sheet and its translations, one per language code of the sheet, in column order.

#include <string>
#include <vector>

namespace Kestrel::Distribution {

struct LocalizationRow {
  std::string key;
  std::vector<std::string> translations;
};

}  // namespace Kestrel::Distribution
