#pragma once
// The definition an Animator runs: its parameters and, per layer, the states and the rules that
// move between them. Written in code by whoever builds the animated object:
//
//   AnimatorController fisher;
//   fisher.parameters = {{"Throw", AnimatorParameterKind::Trigger}, {"Speed", AnimatorParameterKind::Float}};
//   AnimatorLayer& body = fisher.layers.emplace_back();
//   body.states = {{"Idle"}, {"Throw", 0.8f, false}};
//   body.transitions = {{"Idle", "Throw", {{"Throw", AnimatorTest::IsTrue}}},
//                       {"Throw", "Idle", {}, 1.0f}};

#include <optional>
#include <string>
#include <vector>

namespace sc {

enum class AnimatorParameterKind { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterKind kind = AnimatorParameterKind::Bool;
  // Starting value; bools and triggers read it as non-zero = set.
  float initial = 0.0f;
};

enum class AnimatorTest { IsTrue, IsFalse, Greater, Less, Equals, NotEquals };

// IsTrue / IsFalse read bools and triggers; the comparisons read ints and floats against threshold.
struct AnimatorCondition {
  std::string parameter;
  AnimatorTest test = AnimatorTest::IsTrue;
  float threshold = 0.0f;
};

struct AnimatorState {
  std::string name;
  // Seconds one pass takes at speed 1.
  float length = 1.0f;
  bool looping = true;
  float speed = 1.0f;
};

struct AnimatorTransition {
  // The state it leaves; empty leaves any state (except the target itself).
  std::string from;
  std::string to;
  // All must hold. Triggers they read are consumed when the transition is taken.
  std::vector<AnimatorCondition> conditions;
  // When set, the transition also waits until the state's normalized time reaches this.
  std::optional<float> exitTime;
};

struct AnimatorLayer {
  std::string name = "Base Layer";
  float weight = 1.0f;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  // Entered at start; the first state when empty.
  std::string defaultState;
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
};

}  // namespace sc
