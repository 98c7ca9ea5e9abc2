#pragma once
// Easing: how a tween's progress (0 at its start, 1 at its end) maps to how far its value has
// gone. Every ease starts at 0 and ends at 1; back and elastic overshoot in between, so values
// are interpolated without clamping.

namespace sc {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The eased value of progress t; t outside [0, 1] is clamped first.
float easedProgress(Ease ease, float t);

}  // namespace sc
