#pragma once

#include <memory>
#include <utility>

#include "engine/scene/Component.h"
#include "framework/splash/SceneLoad.h"

namespace zor::core {

// Shows the splash for a fixed time, then loads the next scene over the first one and goes.
class SplashScreenService : public engine::Component {
 public:
  static constexpr float kSplashSeconds = 2.5f;

  // The last splash created.
  static SplashScreenService* Instance() { return _instance; }

  void Awake() override;
  void OnDestroy() override;
  void Update(float deltaTime) override;

  // Set by whoever made the splash's scene, before its first frame.
  void SetSceneLoader(SceneLoader loader) { _sceneLoader = std::move(loader); }

  virtual void LoadScene();

 protected:
  // Null when there is no loader or no next scene.
  std::shared_ptr<SceneLoad> LoadNextSceneAsync() const {
    return _sceneLoader ? _sceneLoader() : nullptr;
  }
  void OnGameLoaded();

 private:
  // Asked for as a static by the scenes that follow, which hold no reference to the splash.
  static inline SplashScreenService* _instance = nullptr;
  SceneLoader _sceneLoader;
  float _elapsed = 0.0f;
  bool _loadScheduled = true;
};

}  // namespace zor::core
