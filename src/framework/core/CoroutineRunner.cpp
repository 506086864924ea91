#include "framework/core/CoroutineRunner.h"

#include <utility>

namespace zor::core {

CoroutineRunner::~CoroutineRunner() {
  if (_instance == this) {
    _instance = nullptr;
  }
}

engine::TaskHandle CoroutineRunner::Run(engine::Task task) {
  return _instance == nullptr ? engine::TaskHandle{} : _instance->_tasks.Run(std::move(task));
}

void CoroutineRunner::Stop(engine::TaskHandle handle) {
  if (_instance != nullptr) {
    _instance->_tasks.Stop(handle);
  }
}

void CoroutineRunner::StopAll() {
  if (_instance != nullptr) {
    _instance->_tasks.StopAll();
  }
}

}  // namespace zor::core
