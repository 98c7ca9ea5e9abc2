/*
 * Runs each layer of a controller as a small state machine. setController() resolves names into
 * indices, and advance() then adds time to each layer, looks for a transition that holds and
 * passes it to take(), which clears its triggers and calls enter(). play() reaches enter()
 * directly, so both routes share the same clock reset and change event. Parameter values are
 * shared by all layers and stored as floats in the order of the controller's parameters, whatever
 * their kind.
 */
#include "engine/render/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

// currentState() returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;

const char* kindName(AnimatorParameterKind kind) {
  switch (kind) {
    case AnimatorParameterKind::Bool: return "bool";
    case AnimatorParameterKind::Int: return "int";
    case AnimatorParameterKind::Float: return "float";
    case AnimatorParameterKind::Trigger: return "trigger";
  }
  return "?";
}

// Bools and triggers are held as 0 or 1, so IsTrue and IsFalse serve both; the threshold is
// ignored for them.
bool passes(AnimatorTest test, float value, float threshold) {
  switch (test) {
    case AnimatorTest::IsTrue: return value != 0.0f;
    case AnimatorTest::IsFalse: return value == 0.0f;
    case AnimatorTest::Greater: return value > threshold;
    case AnimatorTest::Less: return value < threshold;
    case AnimatorTest::Equals: return value == threshold;
    case AnimatorTest::NotEquals: return value != threshold;
  }
  return false;
}

}  // namespace

Animator::Animator(AnimatorController controller) { setController(std::move(controller)); }

void Animator::setController(AnimatorController controller) {
  controller_ = std::move(controller);
  // A new controller may lack different names, so each is allowed its one log line again.
  reported_.clear();
  resolve();
}

// Names are looked up once here so that a frame only compares numbers.
void Animator::resolve() {
  values_.clear();
  for (const AnimatorParameter& p : controller_.parameters) values_.push_back(p.initial);
  // Replaces every run, which also drops the old transitions and leaves the state at -1 until a
  // start state is chosen below.
  layers_.assign(controller_.layers.size(), LayerRun{});
  for (std::size_t l = 0; l < controller_.layers.size(); ++l) {
    const AnimatorLayer& layer = controller_.layers[l];
    const int index = static_cast<int>(l);
    LayerRun& run = layers_[l];
    run.weight = clamp01(layer.weight);
    for (const AnimatorTransition& t : layer.transitions) {
      const int from = t.from.empty() ? -1 : stateIndex(index, t.from);
      const int to = stateIndex(index, t.to);
      // An index of -1 from an empty name means any state, while -1 from a given name means it was
      // not found; only the second drops the transition.
      if ((!t.from.empty() && from < 0) || to < 0) {
        log::warn("warning: animator layer '{}' drops the transition {} -> {}: no such state", layer.name,
                  t.from.empty() ? "(any)" : t.from, t.to);
        continue;
      }
      Transition resolved{from, to, {}, t.exitTime};
      bool usable = true;
      for (const AnimatorCondition& c : t.conditions) {
        const int parameter = parameterIndex(c.parameter);
        if (parameter < 0) {
          log::warn("warning: animator layer '{}' drops the transition {} -> {}: no parameter '{}'", layer.name,
                    t.from.empty() ? "(any)" : t.from, t.to, c.parameter);
          // One unknown parameter discards the whole transition. Dropping just that condition
          // would let the transition fire more easily than its definition allows.
          usable = false;
          break;
        }
        resolved.conditions.push_back({parameter, c.test, c.threshold});
      }
      if (usable) run.transitions.push_back(std::move(resolved));
    }
    const int start = layer.defaultState.empty() ? 0 : stateIndex(index, layer.defaultState);
    // An unknown default falls back to the first state. A layer with no states keeps -1, which
    // advance() skips. No change event is raised for the starting state.
    if (!layer.states.empty()) run.state = start >= 0 ? start : 0;
  }
}

int Animator::parameterIndex(std::string_view name) const {
  for (std::size_t i = 0; i < controller_.parameters.size(); ++i)
    if (controller_.parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

int Animator::stateIndex(int layer, std::string_view name) const {
  const auto& states = controller_.layers[static_cast<std::size_t>(layer)].states;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int Animator::checkedParameter(std::string_view name, AnimatorParameterKind kind) const {
  const int index = parameterIndex(name);
  if (index >= 0 && controller_.parameters[static_cast<std::size_t>(index)].kind == kind) return index;
  // insert() reports whether the name is new, so it is logged once even if it is later misused in
  // another way.
  if (reported_.insert(std::string(name)).second) {
    if (index < 0)
      log::warn("warning: animator on '{}' has no parameter '{}'", gameObject().name(), name);
    else
      log::warn("warning: animator on '{}': parameter '{}' is not a {}", gameObject().name(), name, kindName(kind));
  }
  return -1;
}

void Animator::setBool(std::string_view name, bool value) {
  if (int i = checkedParameter(name, AnimatorParameterKind::Bool); i >= 0) values_[static_cast<std::size_t>(i)] = value;
}

bool Animator::boolValue(std::string_view name) const {
  const int i = checkedParameter(name, AnimatorParameterKind::Bool);
  return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.0f;
}

void Animator::setInt(std::string_view name, int value) {
  // A float holds whole numbers exactly up to 16777216 in size; larger ones may be rounded.
  if (int i = checkedParameter(name, AnimatorParameterKind::Int); i >= 0)
    values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}

int Animator::intValue(std::string_view name) const {
  const int i = checkedParameter(name, AnimatorParameterKind::Int);
  return i >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(i)]) : 0;
}

void Animator::setFloat(std::string_view name, float value) {
  if (int i = checkedParameter(name, AnimatorParameterKind::Float); i >= 0) values_[static_cast<std::size_t>(i)] = value;
}

float Animator::floatValue(std::string_view name) const {
  const int i = checkedParameter(name, AnimatorParameterKind::Float);
  return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}

void Animator::setTrigger(std::string_view name) {
  if (int i = checkedParameter(name, AnimatorParameterKind::Trigger); i >= 0) values_[static_cast<std::size_t>(i)] = 1.0f;
}

void Animator::resetTrigger(std::string_view name) {
  if (int i = checkedParameter(name, AnimatorParameterKind::Trigger); i >= 0) values_[static_cast<std::size_t>(i)] = 0.0f;
}

bool Animator::triggerSet(std::string_view name) const {
  const int i = checkedParameter(name, AnimatorParameterKind::Trigger);
  return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.0f;
}

// Used by calls that change a layer. The read-only getters return a default for a bad index
// without logging.
bool Animator::layerExists(int layer, const char* what) const {
  if (layer >= 0 && layer < layerCount()) return true;
  log::warn("warning: animator on '{}' has no layer {} to {}", gameObject().name(), layer, what);
  return false;
}

bool Animator::play(std::string_view state, int layer, float normalizedTime) {
  if (!layerExists(layer, "play on")) return false;
  const int index = stateIndex(layer, state);
  if (index < 0) {
    log::warn("warning: animator on '{}' has no state '{}' in layer {}", gameObject().name(), state, layer);
    return false;
  }
  // Ignores transitions and their conditions, and leaves any set triggers as they are.
  enter(layer, index, normalizedTime);
  return true;
}

const std::string& Animator::currentState(int layer) const {
  if (layer < 0 || layer >= layerCount()) return kNoState;
  const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  return run.state >= 0 ? stateOf(layer, run.state).name : kNoState;
}

const AnimatorState& Animator::stateOf(int layer, int state) const {
  return controller_.layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
}

float Animator::normalizedTime(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0.0f;
  return normalizedTimeOf(layers_[static_cast<std::size_t>(layer)]);
}

float Animator::normalizedTimeOf(const LayerRun& run) const {
  if (run.state < 0) return 0.0f;
  // The layer number comes from the run's address, so the argument must be an element of layers_
  // and not a copy.
  const int layer = static_cast<int>(&run - layers_.data());
  const AnimatorState& state = stateOf(layer, run.state);
  // A state without length counts as complete at once, so an exit time of 1 or less is already
  // met.
  if (state.length <= 0.0f) return 1.0f;
  // With a length of 2 s and 4.5 s elapsed, a looping state gives 2.25 and any other gives 1.
  const float passes = run.secondsInState / state.length;
  return state.looping ? passes : std::min(passes, 1.0f);
}

int Animator::layerIndex(std::string_view name) const {
  for (std::size_t i = 0; i < controller_.layers.size(); ++i)
    if (controller_.layers[i].name == name) return static_cast<int>(i);
  return -1;
}

float Animator::layerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0.0f;
  return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::setLayerWeight(int layer, float weight) {
  if (!layerExists(layer, "weigh")) return;
  layers_[static_cast<std::size_t>(layer)].weight = clamp01(weight);
}

void Animator::advance(float seconds) {
  // Layers go in index order and share triggers, so one used up by an earlier layer is no longer
  // set when a later layer tests it.
  for (std::size_t l = 0; l < layers_.size(); ++l) {
    const int layer = static_cast<int>(l);
    LayerRun& run = layers_[l];
    if (run.state < 0) continue;
    // A 0.1 s step at animator speed 2 and state speed 0.5 adds 0.1 s.
    run.secondsInState += seconds * speed_ * stateOf(layer, run.state).speed;
    // Transitions from any state are looked at before those of the current one.
    const Transition* chosen = nullptr;
    // The first match in list order wins. Skipping the current state as a target keeps a condition
    // that stays true from restarting it on every call; a transition that names its source may
    // still lead back to itself.
    for (const Transition& t : run.transitions)
      if (t.from < 0 && t.to != run.state && holds(t, run)) {
        chosen = &t;
        break;
      }
    if (!chosen)
      for (const Transition& t : run.transitions)
        if (t.from == run.state && holds(t, run)) {
          chosen = &t;
          break;
        }
    if (chosen) take(layer, *chosen);
  }
}

bool Animator::holds(const Transition& transition, const LayerRun& run) const {
  // The count is not wrapped per loop: an exit time of 0.9 still holds at 1.3. A state that does
  // not loop cannot pass 1, so a larger exit time is never reached there.
  if (transition.exitTime && normalizedTimeOf(run) < *transition.exitTime) return false;
  // With no conditions this is true, so such a transition depends on its exit time alone, or fires
  // on the next advance() if it has none.
  return std::all_of(transition.conditions.begin(), transition.conditions.end(), [this](const Condition& c) {
    return passes(c.test, values_[static_cast<std::size_t>(c.parameter)], c.threshold);
  });
}

void Animator::take(int layer, const Transition& transition) {
  // Only triggers read by the taken transition are cleared, and before enter(), so listeners to
  // the change already see them unset. The new state starts at 0; time beyond the exit point is
  // not carried over.
  for (const Condition& c : transition.conditions)
    if (controller_.parameters[static_cast<std::size_t>(c.parameter)].kind == AnimatorParameterKind::Trigger)
      values_[static_cast<std::size_t>(c.parameter)] = 0.0f;
  enter(layer, transition.to, 0.0f);
}

void Animator::enter(int layer, int state, float normalizedTime) {
  LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  const int previous = run.state;
  run.state = state;
  // Turns passes into seconds: 0.5 in a 2 s state starts at 1 s. Negative times and lengths count
  // as 0.
  run.secondsInState = std::max(0.0f, normalizedTime) * std::max(0.0f, stateOf(layer, state).length);
  if (previous == state) return;
  // Raised last, so a listener that queries the animator finds the new state and time.
  stateChanged.raise(AnimatorStateChange{layer, previous >= 0 ? stateOf(layer, previous).name : kNoState,
                                         stateOf(layer, state).name});
}

void Animator::onLiveChanged(bool live) { RenderSystem::follow(world(), *this, live); }

}  // namespace sc
