#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class AnimationSystem;

// An animation state machine with one layer: named states with their clips, bool and trigger
// parameters, and transitions between states. While active and enabled it advances once a
// frame, after the engine's tasks: first its time, then at most one transition, then the pose
// of its current state. Disabling it freezes its objects in their pose.
//
// Authored in templates: "_states", "_parameters", "_transitions" and "_defaultState" (the
// first state when empty). Needs the scene's animation system in its context to advance.
class Animator final : public Component {
 public:
  // The id a parameter name is known by; look names up once and keep the id.
  [[nodiscard]] static int StringToHash(std::string_view name);

  ~Animator() override;

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnDestroy() override;

  // Plays `state` from `normalizedTime` (0 = its start, 1 = its end); its pose at that point is
  // applied at the animator's next advance, before time moves on. False for an unknown state.
  bool Play(std::string_view state, float normalizedTime = 0.0f);
  [[nodiscard]] bool HasState(std::string_view state) const;
  // The state playing now; empty before Awake or without states.
  [[nodiscard]] std::string_view CurrentState() const;
  // Time in the current state over its length; runs past 1 when the state has ended.
  [[nodiscard]] float NormalizedTime() const;
  // The length of the first authored clip, in seconds; 0 without states.
  [[nodiscard]] float FirstClipLength() const;

  // Unknown parameters, or ones of the other type, are ignored.
  void SetBool(int id, bool value);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  [[nodiscard]] bool GetBool(int id) const;
  [[nodiscard]] bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(int id);
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }

  // One frame of the machine; the animation system calls it while the animator is active.
  void Advance(float deltaTime);

 private:
  friend class AnimationSystem;

  struct Value {
    int id;
    AnimatorParameter::Type type;
    bool value;
  };
  struct Link {
    int from;  // -1: any state
    int to;
    int parameter;  // index into _values, -1: none
    AnimatorTransition::Condition condition;
    float exitTime;
  };
  // One channel of one state, with what it needs each frame next to each other: where its
  // object stood when the animator woke, and its keys' place in _keys.
  struct Track {
    Ref<GameObject> target;
    bool ownObject;  // the channel names no target: the animator's own object
    AnimationChannel::Property property;
    std::uint32_t firstKey;
    std::uint32_t keyCount;
    glm::quat restRotation;
    glm::vec3 restVector;  // position for an offset, scale for a scale
  };

  [[nodiscard]] int FindState(std::string_view name) const;
  [[nodiscard]] Value* FindValue(int id, AnimatorParameter::Type type);
  void Set(Value* parameter, bool value);
  void Enter(int state);
  void ParametersChanged() { _transitionsWaitUntil = -std::numeric_limits<float>::infinity(); }
  bool TryTransition();
  [[nodiscard]] bool ConditionHolds(const Link& link) const;
  void ApplyPose();
  void ForgetSystem() { _system = nullptr; }

  // What every frame reads comes first, so an advance touches few cache lines.
  std::vector<Track> _tracks;                                       // by state, then channel
  std::shared_ptr<const std::vector<AnimationChannel::Key>> _keys;  // every state's, in order
  int _current = -1;
  float _time = 0.0f;
  float _length = 1.0f;  // the current state's
  // No transition can fire while the normalised time stays below this and neither the state
  // nor a parameter changes; -infinity: look again.
  float _transitionsWaitUntil = 0.0f;
  std::uint32_t _firstTrack = 0;  // the current state's tracks
  std::uint32_t _endTrack = 0;
  bool _loop = false;
  bool _holdThisFrame = false;  // a fresh Play poses its starting point first
  AnimationSystem* _system = nullptr;

  std::vector<AnimatorState> _states;
  std::vector<AnimatorParameter> _parameters;
  std::vector<AnimatorTransition> _transitions;
  std::string _defaultState;

  std::vector<Value> _values;
  std::vector<Link> _links;
  std::vector<std::uint32_t> _stateFirstTracks;  // per state, and the end of the last
};

}  // namespace engine
