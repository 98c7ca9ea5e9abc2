#pragma once
// Small option types shared by the tween system and its handles.

namespace sc {

// How a tween with more than one loop starts its next loop.
enum class LoopMode {
  Restart,      // from the start again
  Yoyo,         // back the other way, then forward again
  Incremental,  // from where the last loop ended, by the same change
};

// Which local value of a transform a punch or a shake wobbles (rotation offsets are Euler degrees).
enum class TransformPart { Position, Scale, Rotation };

struct PathOptions {
  bool local = false;         // the points are local positions (in the parent's space)
  bool orientToPath = false;  // turn the object to face along the path as it moves
};

}  // namespace sc
