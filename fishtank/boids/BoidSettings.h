#pragma once
// How one species steers in the tank. Read from the "tank" object of its species asset:
//   "boids": {"minSpeed": 2, "maxSpeed": 5, "maxSteerForce": 3, "alignWeight": 1, "cohesionWeight": 1,
//             "seperateWeight": 1, "targetWeight": 1, "boundsRadius": 0.27, "avoidCollisionWeight": 10,
//             "collisionAvoidDst": 5}
// The fish avoid what lies on obstacleMask: the tank's glass, as the species loader sets it.

#include "engine/storage/FieldReader.h"

namespace Kestrel::FishTank {

struct BoidSettings {
  float minSpeed = 2.0f;
  float maxSpeed = 5.0f;
  float maxSteerForce = 3.0f;
  float alignWeight = 1.0f;
  float cohesionWeight = 1.0f;
  float seperateWeight = 1.0f;
  float targetWeight = 1.0f;
  float defaultTargetWeight = 0.0f;
  int obstacleMask = 0;
  float boundsRadius = 0.27f;
  float avoidCollisionWeight = 10.0f;
  float collisionAvoidDst = 5.0f;

  // Missing fields keep the defaults above; a minimum speed above the maximum is reported and
  // raised to it.
  static BoidSettings Read(sc::FieldReader& reader, std::vector<sc::AssetProblem>& problems);
};

}  // namespace Kestrel::FishTank
