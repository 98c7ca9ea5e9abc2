#pragma once
// How particle effects look on screen, which the simulation itself does not say: the picture
// each particle shows and how it blends. Looks are kept by the name of the effect's object, so
// every copy of a template looks alike; an effect without a look is a soft round dot blended by
// its alpha.

#include "engine/core/WorldSystem.h"

#include <map>
#include <string>
#include <string_view>

namespace sc {

enum class ParticleBlend { Alpha, Additive };

struct ParticleLook {
  // A TextureLibrary name; empty for the soft round dot.
  std::string texture;
  ParticleBlend blend = ParticleBlend::Alpha;
};

class ParticleLooks final : public WorldSystem {
 public:
  explicit ParticleLooks(World&) {}

  void set(std::string objectName, ParticleLook look) { looks_[std::move(objectName)] = std::move(look); }
  const ParticleLook& lookOf(std::string_view objectName) const;

 private:
  std::map<std::string, ParticleLook, std::less<>> looks_;
  ParticleLook plain_;
};

}  // namespace sc
