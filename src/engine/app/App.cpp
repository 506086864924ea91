/*
 * Runs one simulation step as guarded phases in a fixed order, so a phase that throws does not
 * keep the later ones from running.
 */
#include "engine/app/App.h"

#include <exception>
#include <iostream>

#include "engine/scene/Scene.h"

namespace engine {

App::App(Scene& scene) : _scene(scene) {
  onError = [](const std::string& message) { std::cerr << "error: " << message << '\n'; };
}

template <class F>
void App::Guarded(F&& phase) {
  try {
    phase();
  } catch (const std::exception& e) {
    // With `onError` emptied the exception is dropped silently. One not derived from
    // std::exception is not caught here and leaves Step.
    if (onError) onError(e.what());
  }
}

void App::Step(float deltaTime, float unscaledDeltaTime) {
  Guarded(
      [&] { _scene.RunSystems(SceneSystem::Phase::BeforeUpdate, deltaTime, unscaledDeltaTime); });
  Guarded([&] { _scene.Update(deltaTime); });
  Guarded(
      [&] { _scene.RunSystems(SceneSystem::Phase::AfterUpdate, deltaTime, unscaledDeltaTime); });
  Guarded([&] { _scene.RunSystems(SceneSystem::Phase::Late, deltaTime, unscaledDeltaTime); });
  Guarded([&] { _scene.FlushDestroyed(); });
}

}  // namespace engine
