#pragma once

#include <functional>
#include <memory>

namespace zor::core {

// A scene being loaded in the background, added to the scenes already loaded.
struct SceneLoad {
  float progress = 0.0f;  // 0 to 1
  bool isDone = false;
};

// The app's scene list: starts loading the scene after the active one. Null when there is no
// next scene.
using SceneLoader = std::function<std::shared_ptr<SceneLoad>()>;

}  // namespace zor::core
