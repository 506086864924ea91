#pragma once

#include "engine/scene/Component.h"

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

  virtual void LoadScene();

 protected:
  void OnGameLoaded();

 private:
  static inline SplashScreenService* _instance = nullptr;
  float _elapsed = 0.0f;
  bool _loadScheduled = true;
};

}  // namespace zor::core
