/*
 * Runs a small state machine that poses objects from keyed channels. Describe reads the authored
 * states, parameters and transitions by name. Awake turns them into index-based links, flat tracks
 * and parameter values, enters the first state and registers with the scene's AnimationSystem.
 * That system then calls Advance, which moves the time on, takes at most one transition and writes
 * the pose. Callers steer it through Play and through parameters addressed by name hash.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "engine/animation/AnimationSystem.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

int Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs and builds.
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    // The cast gives bytes above 127 the same hash whether char is signed or not. The
    // multiplication wraps, as unsigned arithmetic does.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

Animator::~Animator() {
  if (_system != nullptr) _system->Remove(*this);
}

void Animator::Describe(Fields& fields) {
  fields.Field("_states", _states);
  fields.Field("_parameters", _parameters);
  fields.Field("_transitions", _transitions);
  fields.Field("_defaultState", _defaultState);
  if (!fields.IsReading()) return;
  if (!_defaultState.empty() && FindState(_defaultState) < 0) {
    fields.Fault("_defaultState", "unknown state " + Quoted(_defaultState));
  }
  // An empty `from` means any state and an empty `parameter` means no condition, so both pass.
  // `to` has to name a state.
  for (const AnimatorTransition& t : _transitions) {
    if (!t.from.empty() && FindState(t.from) < 0)
      fields.Fault("_transitions", "unknown state " + Quoted(t.from));
    if (FindState(t.to) < 0) fields.Fault("_transitions", "unknown state " + Quoted(t.to));
    bool known = t.parameter.empty();
    for (const AnimatorParameter& p : _parameters) known = known || p.name == t.parameter;
    if (!known) fields.Fault("_transitions", "unknown parameter " + Quoted(t.parameter));
  }
}

void Animator::Awake() {
  _values.clear();
  for (const AnimatorParameter& p : _parameters)
    _values.push_back({StringToHash(p.name), p.type, p.defaultValue});
  _links.clear();
  for (const AnimatorTransition& t : _transitions) {
    const int to = FindState(t.to);
    const int from = t.from.empty() ? -1 : FindState(t.from);
    // Unresolved names drop the link, so the indices kept in `_links` are in range or -1, which is
    // any state for `from` and no condition for `parameter`.
    if (to < 0 || (!t.from.empty() && from < 0)) continue;
    int parameter = -1;
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
      if (_parameters[i].name == t.parameter) parameter = static_cast<int>(i);
    }
    if (!t.parameter.empty() && parameter < 0) continue;
    _links.push_back({from, to, parameter, t.condition, t.exitTime});
  }
  // Channels move their objects relative to where they stand now.
  _tracks.clear();
  std::vector<AnimationChannel::Key> keys;
  _stateFirstTracks.clear();
  for (const AnimatorState& state : _states) {
    // Holds one more start than there are states, the last added after the loop. Channel counts of
    // 2, 0 and 3 give 0, 2, 2, 5, so state i owns the tracks from entry i up to, but not
    // including, entry i + 1.
    _stateFirstTracks.push_back(static_cast<std::uint32_t>(_tracks.size()));
    for (const AnimationChannel& channel : state.channels) {
      const bool ownObject = channel.target.Handle().scene == nullptr;
      // An authored target that is gone stays gone; only an unset one means this object.
      const GameObject* target = ownObject ? &GetGameObject() : channel.target.Get();
      // A missing target borrows this object's transform just to fill the track; ApplyPose skips
      // such a track.
      const Transform& t = (target != nullptr ? *target : GetGameObject()).GetTransform();
      _tracks.push_back(
          {channel.target, ownObject, channel.property, static_cast<std::uint32_t>(keys.size()),
           static_cast<std::uint32_t>(channel.keys.size()), t.LocalRotation(),
           channel.property == AnimationChannel::Property::Scale ? t.LocalScale()
                                                                 : t.LocalPosition()});
      keys.insert(keys.end(), channel.keys.begin(), channel.keys.end());
    }
  }
  _stateFirstTracks.push_back(static_cast<std::uint32_t>(_tracks.size()));
  AnimationSystem* system = GetScene().Context().animation;
  _keys = system != nullptr
              ? system->Shared(std::move(keys))
              : std::make_shared<const std::vector<AnimationChannel::Key>>(std::move(keys));
  // Needs the track starts filled in above. Without states, or with an unknown default, the state
  // is -1 and Advance does nothing.
  Enter(_states.empty() ? -1 : (_defaultState.empty() ? 0 : FindState(_defaultState)));
  _time = 0.0f;
  _holdThisFrame = true;
  if (system != nullptr) system->Add(*this);
}

void Animator::OnDestroy() {
  if (_system != nullptr) _system->Remove(*this);
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  const int index = FindState(state);
  if (index < 0) return false;
  Enter(index);
  // Uses the new state's length, so it has to follow Enter: 0.5 with a length of 2 starts at time
  // 1. The hold makes the next Advance show exactly that time before later ones add to it.
  _time = normalizedTime * _length;
  _holdThisFrame = true;
  return true;
}

bool Animator::HasState(std::string_view state) const { return FindState(state) >= 0; }

std::string_view Animator::CurrentState() const {
  return _current < 0 ? std::string_view()
                      : std::string_view(_states[static_cast<std::size_t>(_current)].name);
}

// Not wrapped, so it rises past 1 while a state goes on: time 3 with a length of 2 is 1.5. Exit
// times are compared with this value.
float Animator::NormalizedTime() const { return _current < 0 ? 0.0f : _time / _length; }

float Animator::FirstClipLength() const { return _states.empty() ? 0.0f : _states.front().length; }

void Animator::SetBool(int id, bool value) {
  Set(FindValue(id, AnimatorParameter::Type::Bool), value);
}

bool Animator::GetBool(int id) const {
  for (const Value& v : _values) {
    if (v.id == id && v.type == AnimatorParameter::Type::Bool) return v.value;
  }
  return false;
}

// The trigger stays set until a transition uses it or ResetTrigger clears it. Setting it twice
// before that counts once.
void Animator::SetTrigger(int id) { Set(FindValue(id, AnimatorParameter::Type::Trigger), true); }

void Animator::ResetTrigger(int id) { Set(FindValue(id, AnimatorParameter::Type::Trigger), false); }

// The order is time, transition, pose, so a state entered by a transition is shown at its start in
// the same frame and needs no hold.
void Animator::Advance(float deltaTime) {
  if (_current < 0) return;
  if (_holdThisFrame) {
    _holdThisFrame = false;
  } else {
    _time += deltaTime;
  }
  // Written so that a NaN time still looks, as the exit-time test would let it through.
  if (!(NormalizedTime() < _transitionsWaitUntil)) TryTransition();
  ApplyPose();
}

int Animator::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < _states.size(); ++i) {
    if (_states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

Animator::Value* Animator::FindValue(int id, AnimatorParameter::Type type) {
  for (Value& v : _values) {
    if (v.id == id && v.type == type) return &v;
  }
  return nullptr;
}

void Animator::Set(Value* parameter, bool value) {
  // Views set their flags every frame; only a change can let a transition fire.
  if (parameter == nullptr || parameter->value == value) return;
  parameter->value = value;
  ParametersChanged();
}

void Animator::Enter(int state) {
  _current = state;
  ParametersChanged();
  if (state < 0) return;
  const auto index = static_cast<std::size_t>(state);
  _length = _states[index].length;
  _loop = _states[index].loop;
  // Before Awake there are no tracks yet, and Awake enters its first state anew.
  if (index + 1 >= _stateFirstTracks.size()) return;
  _firstTrack = _stateFirstTracks[index];
  _endTrack = _stateFirstTracks[index + 1];
}

bool Animator::TryTransition() {
  // A link whose condition holds waits only for its exit time; the others wait for a parameter.
  float waitUntil = std::numeric_limits<float>::infinity();
  // Any-state transitions first, then the current state's own, each in authored order.
  for (const bool anyState : {true, false}) {
    for (const Link& link : _links) {
      if ((link.from < 0) != anyState) continue;
      // An any-state link does not restart its target while that is the current state. A state's
      // own link may lead back to itself.
      if (anyState ? link.to == _current : link.from != _current) continue;
      if (!ConditionHolds(link)) continue;
      // A negative exit time means no wait. With links for 0.5 and 0.8 both pending at 0.2, the
      // next look is due at 0.5.
      if (link.exitTime >= 0.0f && NormalizedTime() < link.exitTime) {
        waitUntil = std::min(waitUntil, link.exitTime);
        continue;
      }
      if (link.parameter >= 0 && _values[static_cast<std::size_t>(link.parameter)].type ==
                                     AnimatorParameter::Type::Trigger) {
        // Used up on firing and not before, so a trigger set early survives the wait for an exit
        // time.
        _values[static_cast<std::size_t>(link.parameter)].value = false;
      }
      Enter(link.to);
      _time = 0.0f;
      return true;
    }
  }
  // Stays infinite when no link is waiting for time alone; Advance then has no reason to look
  // until a parameter changes or a state is entered.
  _transitionsWaitUntil = waitUntil;
  return false;
}

bool Animator::ConditionHolds(const Link& link) const {
  if (link.parameter < 0) return true;
  const Value& v = _values[static_cast<std::size_t>(link.parameter)];
  // A trigger needs to be set and to have the condition If. A bool matches true for If and false
  // for the other condition.
  if (v.type == AnimatorParameter::Type::Trigger)
    return v.value && link.condition == AnimatorTransition::Condition::If;
  return v.value == (link.condition == AnimatorTransition::Condition::If);
}

// Builds on the rest values taken in Awake, not on the current transform, so frames do not add up:
// a rest scale of 2 with a key value of 1.5 stays at 3. A property without a track in the current
// state is not written and keeps its last value.
void Animator::ApplyPose() {
  const float t = AnimatorState::ClipTime(NormalizedTime(), _loop);
  for (std::uint32_t i = _firstTrack; i < _endTrack; ++i) {
    const Track& track = _tracks[i];
    GameObject* target = track.ownObject ? &GetGameObject() : track.target.Get();
    if (target == nullptr) continue;
    Transform& transform = target->GetTransform();
    const glm::vec3 value = AnimationChannel::Sample(
        std::span(*_keys).subspan(track.firstKey, track.keyCount), track.property, t);
    switch (track.property) {
      case AnimationChannel::Property::Offset:
        transform.SetLocalPosition(track.restVector + value);
        break;
      case AnimationChannel::Property::Rotation:
        // With the rest rotation on the left, the animated turn is made about the object's own
        // axes as they stood at rest.
        transform.SetLocalRotation(track.restRotation * EulerRotation(value));
        break;
      case AnimationChannel::Property::Scale:
        transform.SetLocalScale(track.restVector * value);
        break;
    }
  }
}

}  // namespace engine
