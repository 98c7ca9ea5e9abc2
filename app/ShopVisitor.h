#pragma once
// The built-in player's part in the skins. When the unlock popup offers a skin it takes it with
// the video (or passes when no video is ready, or the video failed), then opens the changing room
// through its door once that stands between levels (not over the saga map, where the finger steers
// the boat), puts on the newest skin it owns (claiming the offered one there with a video if the
// popup's was lost) and goes back to fishing.
//
// Taps go through the real input path, with the pauses a person makes.

#include <string>

namespace sc {

class World;

class ShopVisitor {
 public:
  static constexpr double kBetweenTapsSeconds = 0.6;
  // A visit to the changing room ends by this time whatever is left to do.
  static constexpr double kLongestVisitSeconds = 20.0;

  // Queues a tap when the skins want one this frame; true while busy (a tap queued, the popup up,
  // or a visit under way), so that nothing else plays meanwhile.
  bool play(World& world);

 private:
  bool inGameScene(World& world);
  bool answerPopup(World& world);
  bool inChangingRoom(World& world, double now);
  bool tap(World& world, const std::string& button, const std::string& logLine = {});

  double lastTap_ = -1.0e9;
  double visitSince_ = -1.0;
  // The skin the popup offered last, until the changing room has been visited for it.
  int offeredSkin_ = -1;
  bool popupSeen_ = false;
  bool videoTried_ = false;
  bool visitWanted_ = false;
  bool equipped_ = false;
};

}  // namespace sc
