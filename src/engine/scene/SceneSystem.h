#pragma once

namespace engine {

class GameObject;

// Work the frame runs around the component updates (physics before them, engine tasks after
// them, animators and particles last, so they pose what the tasks left). Systems are owned
// elsewhere and outlive the scene's use of them.
class SceneSystem {
 public:
  enum class Phase { BeforeUpdate, AfterUpdate, Late };

  virtual ~SceneSystem() = default;
  virtual void Step(float deltaTime, float unscaledDeltaTime) = 0;
  // Called when an object is removed, so systems can drop what they keep about it.
  virtual void OnObjectRemoved(GameObject& /*object*/) {}
};

}  // namespace engine
