#pragma once
// One option of a tank decoration slot, read from assets/decorations/<Name>.json:
//   {"model": "TankDecor/Plant", "icon": "Meadow", "glyph": "☘", "color": [0.4, 0.8, 0.5, 1],
//    "price": 150, "isRV": false}
// "model" is the template shown in the tank (none for a water colour); "icon" names the option's
// painted picture in assets/icons/decorations (the icon kit paints them). An option without one
// shows a swatch of "color" with its "glyph"; "color" is also the water's colour for a water
// option. Its saved record (owned, shown) sits under the asset's name
// followed by "SaveKey".

#include "core/PersistentDecorationData.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrel::FishTank {

class FishTankDecoration;
struct TankWallet;

class FishTankDecorationData : public std::enable_shared_from_this<FishTankDecorationData> {
 public:
  static constexpr std::string_view kKind = "decorations";
  static constexpr std::string_view kIconFolder = "icons/decorations";
  using PersistentDecorationData = Kestrel::FishTank::PersistentDecorationData;

  // The player picked this option for that slot, at that index.
  static inline sc::Event<FishTankDecorationData&, FishTankDecoration&, int> OnDecorationDataChanged;
  // The option was bought (money paid or video watched).
  static inline sc::Event<FishTankDecorationData&> OnDecorationPurchased;

  std::string assetName;
  std::string m_Decoration;
  std::string m_DecorationIcon;
  std::string m_Glyph;
  sc::Color m_Color = sc::Color::white();
  int m_Price = 100;
  bool m_IsRV = false;
  PersistentDecorationData SaveInfo;

  // The painted picture's sprite name; empty for a swatch.
  std::string IconSprite() const;
  std::string SaveKey() const;
  // Reads the saved record into SaveInfo (a new record when there is none or it is unreadable).
  void Load();
  void Save() const;
  // "RV_FT_" and the model's name: where its video is asked for.
  std::string VideoPlacement() const;
  // A video option asks for its video; a money option pays from the wallet, and when the money
  // held is short of the price nothing happens at all (onCompleted is not called).
  void RequestPurchase(const TankWallet& wallet, std::function<void(bool)> onCompleted);

  static std::shared_ptr<FishTankDecorationData> Load(const sc::AssetDatabase& assets, std::string_view name,
                                                      std::vector<sc::AssetProblem>& problems);
};

}  // namespace Kestrel::FishTank
