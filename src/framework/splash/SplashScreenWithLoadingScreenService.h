#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "framework/splash/SceneLoad.h"
#include "framework/splash/SplashScreenService.h"

namespace zor::core {

class SliderUIView;

// The splash that turns into a loading screen with a progress bar and stays under the next
// scene's screens.
class SplashScreenWithLoadingScreenService : public SplashScreenService {
 public:
  // The bar never fills past this share of its length.
  static constexpr float kProgressShare = 0.69f;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;
  void Update(float deltaTime) override;

  void LoadScene() override;

 private:
  engine::Ref<engine::GameObject> _loadingScreen;
  engine::Ref<engine::GameObject> _loadingScreenBackground;
  engine::Ref<engine::GameObject> _splashScreen;
  engine::Ref<SliderUIView> _loadingSlider;
  std::shared_ptr<SceneLoad> _loadSceneAsync;
};

}  // namespace zor::core
