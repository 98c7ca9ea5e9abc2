#pragma once
// Ready-to-draw objects: each builder makes a GameObject (with children where the thing has
// parts) carrying MeshRenderers and materials, so game code only picks one and places it.
// registerArtTemplates makes every builder available by name (all names start with "Art/").
//
// Floating things keep their mesh on a child named "Visual" so that the root stays free for the
// game to move and give colliders to.

#include "engine/art/Effects.h"
#include "engine/art/FishBody.h"
#include "engine/art/FishermanFigure.h"
#include "engine/art/NetMesh.h"
#include "engine/art/PlaceProps.h"
#include "engine/art/Props.h"
#include "engine/art/TankPieces.h"
#include "engine/art/WaterSurface.h"

#include <string>
#include <vector>

namespace sc {
class GameObject;
class Transform;
class World;
}  // namespace sc

namespace sc::art {

// Root "Fisherman" with an Animator (fishermanAnimatorController) and a FishermanPoser; one child
// object per rig joint, named as in the rig and nested as it is; "Hat" on the head, "RopeTarget"
// on the right hand and "NetTarget" on the left.
GameObject& buildFisherman(World& world, Transform* parent = nullptr, const FishermanLook& look = {});
GameObject& buildFish(World& world, Transform* parent, const FishLook& look);
GameObject& buildRubbish(World& world, Transform* parent, RubbishKind kind);
GameObject& buildBarrel(World& world, Transform* parent = nullptr);
GameObject& buildTable(World& world, Transform* parent, TableKind kind);
GameObject& buildBucket(World& world, Transform* parent = nullptr);
GameObject& buildIsland(World& world, Transform* parent = nullptr);
GameObject& buildBoat(World& world, Transform* parent = nullptr);
// The water keeps its own mesh, which its shader moves (WaterMotion).
GameObject& buildWater(World& world, Transform* parent = nullptr, const WaterSettings& settings = {});
// Makes what the world draws under this water (a buildWater object, or one holding it, placed
// where it stays) take on the water's colour with depth.
void colourUnderWater(World& world, const GameObject& water);
GameObject& buildShoreline(World& world, Transform* parent = nullptr);
GameObject& buildSeaBed(World& world, Transform* parent = nullptr);
// The net keeps its own mesh; its NetShape follows the cloth. Rim balls are children "RimBall0"...
GameObject& buildNet(World& world, Transform* parent = nullptr, const NetLayout& layout = {});
// A LineRenderer in world space with the rope's look and no points yet.
GameObject& buildRope(World& world, Transform* parent = nullptr, const RopeLook& look = {});
// Children "Frame" and "Glass".
GameObject& buildTank(World& world, Transform* parent = nullptr, Vec3 size = {6.0f, 3.5f, 3.0f});
GameObject& buildDecoration(World& world, Transform* parent, Decoration decoration);
// Named after the prop; a floating one bobs on its "Visual" child.
GameObject& buildPlaceProp(World& world, Transform* parent, PlaceProp prop);
// One ParticleEffect child per confetti colour, aimed upwards; play them with playConfetti.
GameObject& buildConfetti(World& world, Transform* parent = nullptr);
void playConfetti(GameObject& confetti);

// The default look of each fish shape, for the templates.
FishLook defaultFishLook(FishShape shape);

void registerArtTemplates(World& world);
std::vector<std::string> artTemplateNames();

}  // namespace sc::art
