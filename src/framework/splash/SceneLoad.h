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
// loader or no next scene.
class SceneLoading {
 public:
  using Loader = std::function<std::shared_ptr<SceneLoad>()>;

  static void SetLoader(Loader loader) { _loader = std::move(loader); }
  static std::shared_ptr<SceneLoad> LoadNextSceneAsync() { return _loader ? _loader() : nullptr; }
  static void ResetForTests() { _loader = nullptr; }

 private:
  static inline Loader _loader;
};

}  // namespace zor::core
