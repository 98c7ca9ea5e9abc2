/*
 * Plays the map by queueing pointer input, never by moving the boat itself. Each sail call picks a
 * goal, then holds still, backs out of a zone or steers towards the goal or a waypoint round an
 * island. The finger's state lives across calls: one call presses, later ones drag from that press
 * point, and letGo ends the drag whenever the boat should rest or cannot be steered.
 */
#include "app/MapSailor.h"

#include "app/ScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/UiEventSystem.h"
#include "map/MapBoat.h"
#include "map/MapController.h"
#include "map/MapLevelIsland.h"
#include "map/MapStage.h"

#include <glm/geometric.hpp>

namespace sc {

namespace {

using Brindle::Gameplay::MapBoat;
using Brindle::Gameplay::MapController;
using Brindle::Gameplay::MapLevelIsland;
using Brindle::Gameplay::MapStage;

Vec3 flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

// The collider's radius is scaled by the zone's x scale alone: radius 0.5 at scale 6 gives 3.
// Without a zone or sphere, 3 is assumed.
float zoneRadius(const MapLevelIsland& island) {
  const Transform* zone = island.zone.get();
  const auto* sphere = zone ? zone->gameObject().getComponent<SphereCollider>() : nullptr;
  return sphere ? sphere->radius() * zone->lossyScale().x : 3.0f;
}

float shoreRadius(const MapLevelIsland& island) {
  const auto* shore = island.transform().find("Shore");
  const auto* sphere = shore ? shore->gameObject().getComponent<SphereCollider>() : nullptr;
  return sphere ? sphere->radius() : 2.5f;
}

// How close a point comes to the segment from a to b, on the sea's plane.
float distanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
  const Vec3 ab = flat(b - a);
  const float length = glm::dot(ab, ab);
  // length is the squared length, so t is the nearest point's share of the way, clamped to the
  // segment's ends. From (0,0,0) to (10,0,0), the point (4,0,3) gives t = 40/100 and distance 3.
  // When both ends coincide, t = 0 avoids dividing by zero.
  const float t = length > 0.0f ? glm::clamp(glm::dot(flat(point - a), ab) / length, 0.0f, 1.0f) : 0.0f;
  return glm::length(flat(point - (a + ab * t)));
}

}  // namespace

std::optional<MapSailor::Goal> MapSailor::goalOn(const MapStage& stage) const {
  // A shown arrow goes before the islands; its level 0 is what sail uses to skip the zone and
  // loading rules.
  if (stage.ArrowShown() && stage._nextStageArrow) return Goal{stage._nextStageArrow->transform().position(), 0, 1.0f};
  const MapLevelIsland* best = nullptr;
  for (const Ref<MapLevelIsland>& ref : stage._levelIslands) {
    const MapLevelIsland* island = ref.get();
    if (!island || island->IsCompleted() || !island->gameObject().activeInHierarchy()) continue;
    // The lowest level number wins, whatever the order of the list.
    if (!best || island->LevelNumber < best->LevelNumber) best = island;
  }
  if (!best) return std::nullopt;
  return Goal{best->transform().position(), best->LevelNumber, zoneRadius(*best)};
}

// Round the first island in the way, on its side away from the channel's middle.
Vec3 MapSailor::waypoint(const MapStage& stage, Vec3 from, const Goal& goal) const {
  for (const Ref<MapLevelIsland>& ref : stage._levelIslands) {
    const MapLevelIsland* island = ref.get();
    if (!island || !island->gameObject().activeInHierarchy() || island->LevelNumber == goal.level) continue;
    const Vec3 centre = island->transform().position();
    const float clearance = shoreRadius(*island) + 1.6f;
    if (distanceToSegment(centre, from, goal.position) > clearance) continue;
    const float middle = stage.transform().position().x;
    // An island more than 0.5 off the middle is passed on the side facing the middle; a central
    // one on the boat's own side. With middle 0, centre x 3 and shore radius 2.5, clearance is 4.1
    // and the waypoint's x is 3 - 4.9 = -1.9.
    const float side = centre.x - middle > 0.5f ? -1.0f : (centre.x - middle < -0.5f ? 1.0f : (from.x < middle ? -1.0f : 1.0f));
    return centre + Vec3(side * (clearance + 0.8f), 0.0f, 0.0f);
  }
  return goal.position;
}

bool MapSailor::sail(World& world) {
  MapController* map = world.findObjectOfType<MapController>();
  const bool shown = map && map->gameObject().activeInHierarchy();
  const bool opened = shown && !mapWasShown_;
  mapWasShown_ = shown;
  if (!shown) {
    if (fingerDown_) letGo(world);
    return false;
  }
  MapBoat* boat = map->_boat.get();
  MapStage* stage = map->CurrentStage();
  const std::optional<Goal> goal = stage ? goalOn(*stage) : std::nullopt;
  // The map is still shown here, so the answer stays true although nothing is steered.
  if (!boat || !goal || map->IsInGameplay || map->IsBonusIslandEmerging() || map->IsLeaping() ||
      !boat->_isMovingEnabled) {
    if (fingerDown_) letGo(world);
    return true;
  }
  const Vec3 at = boat->transform().position();
  const float away = glm::length(flat(goal->position - at));
  // With reach 3, a map opened with the boat within 4.5 of the island backs out until it is more
  // than 6.5 away. The gap between the limits keeps it from turning back too soon.
  if (opened) backingOut_ = goal->level != 0 && away < goal->reach + 1.5f;
  if (backingOut_ && away > goal->reach + kBackOutDistance) backingOut_ = false;
  if (!backingOut_ && goal->level != 0 && boat->LoadingLevel() == goal->level) {
    // In the zone with the ring filling: hold still.
    if (fingerDown_) letGo(world);
    if (lastLevelAnnounced_ != goal->level) {
      lastLevelAnnounced_ = goal->level;
      log::info("Autoplay: sailed to the island of level {}", goal->level);
    }
    return true;
  }
  if (backingOut_) {
    // The small z term gives normalize a direction when the boat sits exactly on the goal. A
    // target 5 units off is far enough for steer's full speed.
    steer(world, at, at + glm::normalize(flat(at - goal->position) + Vec3(0.0f, 0.0f, -0.01f)) * 5.0f);
    return true;
  }
  // Stored negated to keep arrow announcements apart from island levels: a stage starting at level
  // 11 is remembered as -11 and logged once.
  if (goal->level == 0 && lastLevelAnnounced_ != -stage->StartLevelId()) {
    lastLevelAnnounced_ = -stage->StartLevelId();
    log::info("Autoplay: sailing for the next stage past level {}", stage->StartLevelId() + stage->NumberOfLevelsOnStage() - 1);
  }
  steer(world, at, waypoint(*stage, at, *goal));
  return true;
}

void MapSailor::steer(World& world, Vec3 from, Vec3 to) {
  Input& input = world.input();
  const Vec2 screen = input.screenSize();
  const Vec3 way = flat(to - from);
  const float distance = glm::length(way);
  // Also keeps the division by distance below from dividing by zero.
  if (distance < 0.05f) return;
  // The map's camera looks along +z: a drag up the screen sails up the sea.
  const float speed = glm::clamp(distance / 4.0f, 0.35f, 1.0f);
  // Full speed starts 4 units away. At distance 2 on a screen 1080 wide, the drag is 120 * 0.5 * 2
  // = 120 pixels.
  const Vec2 drag = Vec2(way.x, way.z) / distance * (kDragPixels * speed) * (screen.x / 540.0f);
  if (!fingerDown_) {
    // A press on the interface is the interface's (a curtain still fading away, a button): the
    // drag starts on open sea, or waits until there is some.
    const UiEventSystem& ui = world.system<UiEventSystem>();
    for (const Vec2 spot : kPressPoints) {
      const Vec2 press = ScriptPlayer::toScreen(spot, screen);
      if (ui.elementAt(press)) continue;
      input.queuePointerDown(press);
      pressPoint_ = press;
      fingerDown_ = true;
      return;
    }
    return;
  }
  // The drag is measured from the press point, so repeated calls replace it and do not add up.
  input.queuePointerMove(pressPoint_ + drag);
}

// Callers check fingerDown_ first, so a release is queued only for a press made here.
void MapSailor::letGo(World& world) {
  world.input().queuePointerUp();
  fingerDown_ = false;
}

}  // namespace sc
