/*
 * Holds one decoration option: its description from a JSON asset, its saved record and its
 * purchase. The static Load builds the description only; the member Load must then fill SaveInfo
 * from the player's store, as the slot's Init does. RequestPurchase reports a success through
 * OnDecorationPurchased and does not itself change SaveInfo.
 */
#include "fishtank/FishTankDecorationData.h"

#include "core/DataSaveManager.h"
#include "core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/storage/FieldReader.h"
#include "engine/storage/JsonRecord.h"
#include "fishtank/TankWallet.h"
#include "services/PylonHandler.h"

#include <filesystem>

namespace Kestrel::FishTank {

std::string FishTankDecorationData::IconSprite() const {
  return m_DecorationIcon.empty() ? std::string() : std::string(kIconFolder) + "/" + m_DecorationIcon;
}

std::string FishTankDecorationData::SaveKey() const { return Brindle::Data::DataSaveManager::GetSaveKey(assetName); }

void FishTankDecorationData::Load() {
  SaveInfo = {};
  const sc::KeyValueStore& store = Brindle::Gameplay::Runtime::store();
  const std::string key = SaveKey();
  if (!store.hasKey(key)) return;
  // The record is read into a separate object, so a failed read cannot leave SaveInfo half filled;
  // it stays the new record set above.
  PersistentDecorationData stored;
  std::string error;
  if (sc::json_record::read(store.getText(key), stored, &error))
    SaveInfo = stored;
  else
    sc::log::warn("warning: the saved record {} is unreadable ({}); using a new one", key, error);
}

// Puts the record into the store without flushing it; SetCurrentDecorationAs flushes once after
// saving both of its options.
void FishTankDecorationData::Save() const {
  Brindle::Gameplay::Runtime::store().setText(SaveKey(), sc::json_record::write(SaveInfo));
}

std::string FishTankDecorationData::VideoPlacement() const {
  const std::string_view model = m_Decoration.empty() ? std::string_view(assetName) : std::string_view(m_Decoration);
  // Keeps what follows the last slash: "TankDecor/Plant" gives "RV_FT_Plant". A name without a
  // slash is used whole, and an option with no model uses its asset name.
  return "RV_FT_" + std::string(model.substr(model.rfind('/') == std::string_view::npos ? 0 : model.rfind('/') + 1));
}

// For a video option the object must be owned by a shared_ptr, as those made by the static Load
// are, or shared_from_this throws. A video that was not watched still calls onCompleted, with
// false.
void FishTankDecorationData::RequestPurchase(const TankWallet& wallet, std::function<void(bool)> onCompleted) {
  if (m_IsRV) {
    // Kept alive until the video ends, whatever the slot does meanwhile.
    Kestrel::Distribution::PylonHandler::OnRewardedRequested.raise(
        [self = shared_from_this(), onCompleted](bool watched) {
          // The purchase event goes out before the callback, here and on the money path, so
          // onCompleted runs after the listeners have dealt with the purchase.
          if (watched) OnDecorationPurchased.raise(*self);
          if (onCompleted) onCompleted(watched);
        },
        VideoPlacement());
    return;
  }
  if (!wallet.TryPay(m_Price)) return;
  OnDecorationPurchased.raise(*this);
  if (onCompleted) onCompleted(true);
}

std::shared_ptr<FishTankDecorationData> FishTankDecorationData::Load(const sc::AssetDatabase& assets,
                                                                     std::string_view name,
                                                                     std::vector<sc::AssetProblem>& problems) {
  const nlohmann::ordered_json* json = assets.json(name);
  if (!json || assets.kindOf(name) != kKind) {
    problems.push_back({(assets.root() / kKind / (std::string(name) + ".json")).string(), "",
                        "missing: the decoration '" + std::string(name) + "'"});
    return nullptr;
  }
  auto option = std::make_shared<FishTankDecorationData>();
  option->assetName = std::string(name);
  sc::FieldReader reader(assets.fileOf(name), *json, problems);
  option->m_Decoration = reader.text("model");
  option->m_DecorationIcon = reader.text("icon");
  // A missing picture is only reported; the option is still returned and keeps its icon name.
  if (!option->m_DecorationIcon.empty() &&
      !std::filesystem::exists(assets.root() / kIconFolder / (option->m_DecorationIcon + ".png")))
    problems.push_back({reader.file(), "icon", "no picture '" + option->m_DecorationIcon + "' in " + std::string(kIconFolder)});
  option->m_Glyph = reader.text("glyph");
  const std::vector<float> color = reader.numbers("color", 0.0f, 1.0f);
  if (color.size() == 3 || color.size() == 4)
    option->m_Color = {color[0], color[1], color[2], color.size() == 4 ? color[3] : 1.0f};
  else if (reader.has("color"))
    problems.push_back({reader.file(), "color", "a colour is [r, g, b] or [r, g, b, a]"});
  option->m_Price = reader.integer("price", option->m_Price, 0, 100000000);
  option->m_IsRV = reader.boolean("isRV", false);
  reader.reportUnreadFields();
  return option;
}

namespace {
// The constant exists so that its initialiser registers the reset during static initialisation.
// The events are static and outlive the slots and popups that listen to them, so the reset has to
// clear them.
[[maybe_unused]] const bool kFishTankDecorationDataStaticsOwned =
    sc::StaticState::registerReset("FishTankDecorationData", [] {
      FishTankDecorationData::OnDecorationDataChanged.clear();
      FishTankDecorationData::OnDecorationPurchased.clear();
    });
}  // namespace

}  // namespace Kestrel::FishTank
