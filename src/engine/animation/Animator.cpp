#include "engine/animation/Animator.h"

#include <cstdint>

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
    if (to < 0 || (!t.from.empty() && from < 0)) continue;
    int parameter = -1;
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
      if (_parameters[i].name == t.parameter) parameter = static_cast<int>(i);
    }
    if (!t.parameter.empty() && parameter < 0) continue;
    _links.push_back({from, to, parameter, t.condition, t.exitTime});
  }
  // Channels move their objects relative to where they stand now.
  _rests.assign(_states.size(), {});
  for (std::size_t s = 0; s < _states.size(); ++s) {
    for (const AnimationChannel& channel : _states[s].channels) {
      const GameObject* target = TargetOf(channel);
      const Transform& t = (target != nullptr ? *target : GetGameObject()).GetTransform();
      _rests[s].push_back({t.LocalPosition(), t.LocalRotation(), t.LocalScale()});
    }
  }
  _current = _states.empty() ? -1 : (_defaultState.empty() ? 0 : FindState(_defaultState));
  _time = 0.0f;
  _holdThisFrame = true;
  AnimationSystem* system = GetScene().Context().animation;
  if (system != nullptr) system->Add(*this);
}

void Animator::OnDestroy() {
  if (_system != nullptr) _system->Remove(*this);
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  const int index = FindState(state);
  if (index < 0) return false;
  _current = index;
  _time = normalizedTime * _states[static_cast<std::size_t>(index)].length;
  _holdThisFrame = true;
  return true;
}

bool Animator::HasState(std::string_view state) const { return FindState(state) >= 0; }

std::string_view Animator::CurrentState() const {
  return _current < 0 ? std::string_view()
                      : std::string_view(_states[static_cast<std::size_t>(_current)].name);
}

float Animator::NormalizedTime() const {
  return _current < 0 ? 0.0f : _time / _states[static_cast<std::size_t>(_current)].length;
}

float Animator::FirstClipLength() const { return _states.empty() ? 0.0f : _states.front().length; }

void Animator::SetBool(int id, bool value) {
  if (Value* v = FindValue(id, AnimatorParameter::Type::Bool)) v->value = value;
}

bool Animator::GetBool(int id) const {
  for (const Value& v : _values) {
    if (v.id == id && v.type == AnimatorParameter::Type::Bool) return v.value;
  }
  return false;
}

void Animator::SetTrigger(int id) {
  if (Value* v = FindValue(id, AnimatorParameter::Type::Trigger)) v->value = true;
}

void Animator::ResetTrigger(int id) {
  if (Value* v = FindValue(id, AnimatorParameter::Type::Trigger)) v->value = false;
}

void Animator::Advance(float deltaTime) {
  if (_current < 0) return;
  if (_holdThisFrame) {
    _holdThisFrame = false;
  } else {
    _time += deltaTime;
  }
  TryTransition();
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

GameObject* Animator::TargetOf(const AnimationChannel& channel) const {
  // An authored target that is gone stays gone; only an unset one means this object.
  if (channel.target.Handle().scene == nullptr) return &GetGameObject();
  return channel.target.Get();
}

bool Animator::TryTransition() {
  // Any-state transitions first, then the current state's own, each in authored order.
  for (const bool anyState : {true, false}) {
    for (const Link& link : _links) {
      if ((link.from < 0) != anyState) continue;
      if (anyState ? link.to == _current : link.from != _current) continue;
      if (!Allows(link)) continue;
      if (link.parameter >= 0 && _values[static_cast<std::size_t>(link.parameter)].type ==
                                     AnimatorParameter::Type::Trigger) {
        _values[static_cast<std::size_t>(link.parameter)].value = false;
      }
      _current = link.to;
      _time = 0.0f;
      return true;
    }
  }
  return false;
}

bool Animator::Allows(const Link& link) {
  if (link.exitTime >= 0.0f && NormalizedTime() < link.exitTime) return false;
  if (link.parameter < 0) return true;
  const Value& v = _values[static_cast<std::size_t>(link.parameter)];
  if (v.type == AnimatorParameter::Type::Trigger)
    return v.value && link.condition == AnimatorTransition::Condition::If;
  return v.value == (link.condition == AnimatorTransition::Condition::If);
}

void Animator::ApplyPose() {
  const AnimatorState& state = _states[static_cast<std::size_t>(_current)];
  const float t = state.ClipTime(NormalizedTime());
  const std::vector<Rest>& rests = _rests[static_cast<std::size_t>(_current)];
  for (std::size_t i = 0; i < state.channels.size(); ++i) {
    const AnimationChannel& channel = state.channels[i];
    GameObject* target = TargetOf(channel);
    if (target == nullptr) continue;
    Transform& transform = target->GetTransform();
    const Rest& rest = rests[i];
    const glm::vec3 value = channel.Sample(t);
    switch (channel.property) {
      case AnimationChannel::Property::Offset:
        transform.SetLocalPosition(rest.position + value);
        break;
      case AnimationChannel::Property::Rotation:
        transform.SetLocalRotation(rest.rotation * EulerRotation(value));
        break;
      case AnimationChannel::Property::Scale:
        transform.SetLocalScale(rest.scale * value);
        break;
    }
  }
}

}  // namespace engine
