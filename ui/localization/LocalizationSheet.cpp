/*
 * Turns a sheet's rows into one key-to-text registry per language column and lists the sheet's
 * faults. GetLocalizationSet logs what FindFaults reports but builds the set regardless, and its
 * first-entry-wins inserts match the wording of the duplicate messages.
 */
#include "ui/localization/LocalizationSheet.h"

#include "engine/core/Log.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <set>

namespace Kestrel::Distribution {

namespace {

std::string rowField(std::size_t row, std::string_view member) {
  return fmt::format("translationRows[{}].{}", row, member);
}

}  // namespace

LocalizationSet LocalizationSheet::GetLocalizationSet() const {
  for (const Fault& fault : FindFaults())
    sc::log::error("error: localization sheet \"{}\": {}: {}", name, fault.field, fault.message);

  LocalizationSet set;
  for (std::size_t column = 0; column < languageCodes.size(); ++column) {
    auto [entry, added] = set.languages.try_emplace(LocalizationSet::UpperCaseCode(languageCodes[column]));
    // Codes that differ only in case share an entry, so a "fr" after "FR" is skipped whole.
    if (!added) continue;
    for (const LocalizationRow& row : translationRows) {
      // A short row gives "" for its missing columns, so the key still exists in each language;
      // cells beyond the last code are not read.
      const std::string cell = column < row.translations.size() ? row.translations[column] : std::string();
      entry->second.translations.try_emplace(row.key, cell);
    }
  }
  return set;
}

std::vector<LocalizationSheet::Fault> LocalizationSheet::FindFaults() const {
  std::vector<Fault> faults;
  std::set<std::string, std::less<>> codes;
  for (std::size_t column = 0; column < languageCodes.size(); ++column) {
    const std::string field = fmt::format("languageCodes[{}]", column);
    // Compared in the same upper-case form that the set uses, so a clash such as "fr" and "FR" is
    // found here too.
    const std::string code = LocalizationSet::UpperCaseCode(languageCodes[column]);
    if (code.empty())
      faults.push_back({field, "empty language code"});
    else if (!codes.insert(code).second)
      faults.push_back({field, fmt::format("language code \"{}\" is given twice; the first column is used", code)});
  }

  std::set<std::string, std::less<>> keys;
  for (std::size_t r = 0; r < translationRows.size(); ++r) {
    const LocalizationRow& row = translationRows[r];
    if (row.key.empty())
      faults.push_back({rowField(r, "key"), "empty key"});
    else if (!keys.insert(row.key).second)
      faults.push_back({rowField(r, "key"), fmt::format("key \"{}\" is given twice; the first row is used", row.key)});

    if (row.translations.size() != languageCodes.size()) {
      faults.push_back({rowField(r, "translations"),
                        fmt::format("{} translations for {} language codes", row.translations.size(),
                                    languageCodes.size())});
    }
    // Keeps both indexes in range. With 2 translations for 3 codes, the missing third is covered
    // by the count fault above, and only the first two are tested for being empty.
    const std::size_t cells = std::min(row.translations.size(), languageCodes.size());
    for (std::size_t column = 0; column < cells; ++column) {
      if (row.translations[column].empty())
        faults.push_back({fmt::format("translationRows[{}].translations[{}]", r, column),
                          fmt::format("no \"{}\" translation of \"{}\"", languageCodes[column], row.key)});
    }
  }
  return faults;
}

}  // namespace Kestrel::Distribution
