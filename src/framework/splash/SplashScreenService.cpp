/*
 * Adds up frame time until the splash delay has passed, then calls the virtual LoadScene once,
 * which here starts the next scene and destroys the splash's own object.
 */
#include "framework/splash/SplashScreenService.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace zor::core {

void SplashScreenService::Awake() { _instance = this; }

void SplashScreenService::OnDestroy() {
  // A newer splash may already have taken the slot in its Awake.
  if (_instance == this) _instance = nullptr;
}

void SplashScreenService::Update(float deltaTime) {
  if (!_loadScheduled) return;
  _elapsed += deltaTime;
  if (_elapsed < kSplashSeconds) return;
  _loadScheduled = false;
  LoadScene();
}

void SplashScreenService::LoadScene() {
  LoadNextSceneAsync();
  OnGameLoaded();
}

void SplashScreenService::OnGameLoaded() { GetScene().Destroy(GetGameObject()); }

}  // namespace zor::core
