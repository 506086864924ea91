#pragma once

#include <functional>
#include <string>

namespace engine {

class Scene;

// Runs the simulation one fixed step at a time, in the frame order every run shares (window,
// headless, tests): systems before the update (physics and trigger delivery), component
// updates in scene order, systems after it (engine tasks), the late ones (animators, particles),
// then the removal of destroyed objects. Input is fed and frames are drawn by the caller.
//
// An exception thrown inside one of these phases ends that phase for this step; it is
// reported once through `onError` and the next step runs normally.
class App {
 public:
  explicit App(Scene& scene);

  void Step(float deltaTime, float unscaledDeltaTime);

  std::function<void(const std::string&)> onError;

 private:
  template <class F>
  void Guarded(F&& phase);

  Scene& _scene;
};

}  // namespace engine
