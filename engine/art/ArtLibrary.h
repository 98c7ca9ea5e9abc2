#pragma once
// The art kit's meshes and materials for one world, built on first use and then shared by every
// object that shows them. Meshes that an object changes in place (the water, the net) are not
// kept here: each such object gets its own.

#include "engine/core/WorldSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace sc {
class World;
}

namespace sc::art {

enum class ArtMaterial {
  Opaque,       // vertex colours, lit
  Glass,        // vertex colours with their alpha, drawn after the opaque world
  Water,        // like glass, lit and shiny
  Net,          // the woven texture, its holes see-through
  Rope,         // line strips, unlit
  Particle,     // confetti and sparkles, unlit
};

// The names of the procedural textures materials refer to (see ArtTextures.h).
namespace art_textures {
inline constexpr std::string_view kNetWeave = "Art/NetWeave";
inline constexpr std::string_view kSoftDot = "Art/SoftDot";
inline constexpr std::string_view kConfettiPiece = "Art/ConfettiPiece";
inline constexpr std::string_view kHeart = "Art/Heart";
inline constexpr std::string_view kExclamation = "Art/Exclamation";
}  // namespace art_textures

class ArtLibrary final : public WorldSystem {
 public:
  explicit ArtLibrary(World&) {}

  std::shared_ptr<Mesh> mesh(std::string_view key, const std::function<Mesh()>& build);
  std::shared_ptr<Material> material(ArtMaterial kind);
  int meshCount() const { return static_cast<int>(meshes_.size()); }

  static std::shared_ptr<Material> makeMaterial(ArtMaterial kind);

 private:
  std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes_;
  std::map<ArtMaterial, std::shared_ptr<Material>> materials_;
};

}  // namespace sc::art
