/*
 * Ties a task runner's life to a scene component and forwards the static calls to whichever
 * instance SetInstance chose. Awake builds the runner and hands it to the scene, and OnDestroy
 * withdraws it. The static calls have an effect only once both an instance and its runner exist.
 */
#include "framework/core/CoroutineRunner.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/Scene.h"

namespace zor::core {

CoroutineRunner::~CoroutineRunner() {
  if (_instance == this) {
    _instance = nullptr;
  }
}

void CoroutineRunner::Awake() {
  engine::Scene& scene = GetScene();
  if (scene.Context().clock == nullptr) {
    throw std::logic_error("CoroutineRunner needs the scene's clock");
  }
  _tasks = std::make_unique<engine::TaskRunner>(*scene.Context().clock);
  scene.AddSystem(*_tasks, engine::SceneSystem::Phase::AfterUpdate);
}

void CoroutineRunner::OnDestroy() {
  // Null when Awake never ran or threw for want of a clock.
  if (_tasks) {
    GetScene().RemoveSystem(*_tasks);
  }
  if (_instance == this) {
    _instance = nullptr;
  }
}

engine::TaskHandle CoroutineRunner::Run(engine::Task task) {
  if (_instance == nullptr || !_instance->_tasks) {
    return {};
  }
  return _instance->_tasks->Run(std::move(task));
}

void CoroutineRunner::Stop(engine::TaskHandle handle) {
  if (_instance != nullptr && _instance->_tasks) {
    _instance->_tasks->Stop(handle);
  }
}

void CoroutineRunner::StopAll() {
  if (_instance != nullptr && _instance->_tasks) {
    _instance->_tasks->StopAll();
  }
}

}  // namespace zor::core
