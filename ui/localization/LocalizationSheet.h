#pragma once
// One version of the translation table: its language columns and a row per key.

#include "ui/localization/LocalizationRow.h"
#include "ui/localization/LocalizationSet.h"

#include <string>
#include <vector>

namespace Kestrel::Distribution {

class LocalizationSheet {
 public:
  struct Fault {
    std::string field;  // "languageCodes[3]", "translationRows[12].key", ...
    std::string message;
  };

  std::string name;
  std::vector<std::string> languageCodes;
  std::vector<LocalizationRow> translationRows;

  // A registry per column, stored under its code in upper case. The data's faults are logged;
  // of two rows with one key, or two columns with one code, the first wins; a missing cell reads
  // as "".
  LocalizationSet GetLocalizationSet() const;

  // Duplicate or empty keys and codes, rows whose cells do not match the columns, empty cells.
  std::vector<Fault> FindFaults() const;
};

}  // namespace Kestrel::Distribution
