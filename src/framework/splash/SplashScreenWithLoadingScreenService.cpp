/*
 * Puts a loading page between the splash and the next scene. The base Update times the splash and
 * calls the LoadScene override, which swaps the splash picture for the page and keeps the load's
 * handle; Update then polls that handle to move the slider and hide the page. The override does
 * not call OnGameLoaded, so this object is not destroyed when loading starts.
 */
#include "framework/splash/SplashScreenWithLoadingScreenService.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/SliderUIView.h"

namespace zor::core {

void SplashScreenWithLoadingScreenService::Describe(engine::Fields& fields) {
  fields.Field("_loadingScreen", _loadingScreen);
  fields.Field("_loadingScreenBackground", _loadingScreenBackground);
  fields.Field("_splashScreen", _splashScreen);
  fields.Field("_loadingSlider", _loadingSlider);
}

void SplashScreenWithLoadingScreenService::Validate(engine::Fields& faults) {
  if (!_loadingScreen) faults.Fault("_loadingScreen", "must point to the loading screen");
  if (!_loadingScreenBackground) {
    faults.Fault("_loadingScreenBackground", "must point to the loading screen's background");
  }
  if (!_splashScreen) faults.Fault("_splashScreen", "must point to the splash picture");
  if (!_loadingSlider) faults.Fault("_loadingSlider", "must point to a SliderUIView");
}

void SplashScreenWithLoadingScreenService::Update(float deltaTime) {
  // Runs first because it may call LoadScene, letting the new handle be polled in the same frame.
  SplashScreenService::Update(deltaTime);
  // Null until the splash time is up, and also when the loader had no next scene to give.
  if (!_loadSceneAsync) return;
  if (_loadingSlider) _loadingSlider->SetValue(_loadSceneAsync->progress * kProgressShare);
  // Screens here draw over the world, so the loaded game would sit under an opaque page.
  if (_loadSceneAsync->isDone && _loadingScreenBackground) {
    _loadingScreenBackground->SetActive(false);
    if (_loadingScreen) _loadingScreen->SetActive(false);
  }
}

void SplashScreenWithLoadingScreenService::LoadScene() {
  if (_loadingSlider) _loadingSlider->SetMaxValue(1.0f);
  if (_loadingScreenBackground) _loadingScreenBackground->SetActive(true);
  if (_loadingScreen) _loadingScreen->SetActive(true);
  if (_splashScreen) _splashScreen->SetActive(false);
  _loadSceneAsync = LoadNextSceneAsync();
}

}  // namespace zor::core
