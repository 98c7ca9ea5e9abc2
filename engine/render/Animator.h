#pragma once
// Runs an AnimatorController: holds its parameters, the current state of each layer and how far
// through it is, and takes transitions when their conditions hold. The render system advances
// every live animator once a frame, after routines and before OnLateUpdate; the pose that goes
// with a state is worked out by the renderer.
//
// Normalized time counts passes through the current state: 0.5 is half way through the first,
// 2.25 a quarter into the third. A state that does not loop stops at 1.
//
// Naming a parameter that does not exist, or using it as another kind, logs once per name and
// is otherwise ignored; reading such a parameter gives false / 0.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/AnimatorController.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

struct AnimatorStateChange {
  int layer = 0;
  std::string from;
  std::string to;
};

class Animator final : public Component {
 public:
  explicit Animator(AnimatorController controller = {});

  const AnimatorController& controller() const { return controller_; }
  // Starts over: parameters at their initial values, every layer in its default state.
  void setController(AnimatorController controller);

  bool hasParameter(std::string_view name) const { return parameterIndex(name) >= 0; }
  void setBool(std::string_view name, bool value);
  bool boolValue(std::string_view name) const;
  void setInt(std::string_view name, int value);
  int intValue(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float floatValue(std::string_view name) const;
  // A trigger stays set until a transition reading it is taken or it is reset.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool triggerSet(std::string_view name) const;

  // Jumps to a state at once. Replaying the current state restarts it without a change event.
  // False (and a log line) for an unknown layer or state.
  bool play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
  // Empty when the layer has no states.
  const std::string& currentState(int layer = 0) const;
  bool inState(std::string_view state, int layer = 0) const { return currentState(layer) == state; }
  float normalizedTime(int layer = 0) const;

  int layerCount() const { return static_cast<int>(layers_.size()); }
  // -1 when there is no layer of that name.
  int layerIndex(std::string_view name) const;
  float layerWeight(int layer) const;
  // Weights are kept within 0..1.
  void setLayerWeight(int layer, float weight);

  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  bool usesUnscaledTime() const { return unscaledTime_; }
  void setUsesUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

  // Moves every layer on by `seconds` (times the speeds) and takes at most one transition per layer.
  void advance(float seconds);

  Event<const AnimatorStateChange&> stateChanged;

 protected:
  void onLiveChanged(bool live) override;

 private:
  struct Condition {
    int parameter;
    AnimatorTest test;
    float threshold;
  };
  struct Transition {
    int from;  // -1: any state
    int to;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
  };
  struct LayerRun {
    int state = -1;
    float secondsInState = 0.0f;
    float weight = 1.0f;
    std::vector<Transition> transitions;
  };

  void resolve();
  int parameterIndex(std::string_view name) const;
  int stateIndex(int layer, std::string_view name) const;
  // The parameter's index when it exists and is of that kind; -1 (logged once) otherwise.
  int checkedParameter(std::string_view name, AnimatorParameterKind kind) const;
  bool layerExists(int layer, const char* what) const;
  bool holds(const Transition& transition, const LayerRun& run) const;
  void take(int layer, const Transition& transition);
  void enter(int layer, int state, float normalizedTime);
  float normalizedTimeOf(const LayerRun& run) const;
  const AnimatorState& stateOf(int layer, int state) const;

  AnimatorController controller_;
  std::vector<float> values_;
  std::vector<LayerRun> layers_;
  float speed_ = 1.0f;
  bool unscaledTime_ = false;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace sc
