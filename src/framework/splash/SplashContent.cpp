/*
 * Registers the two splash components under text names equal to their class names; renaming a
 * class does not change its registered name.
 */
#include "framework/splash/SplashContent.h"

#include "engine/content/Content.h"
#include "framework/splash/SplashScreenService.h"
#include "framework/splash/SplashScreenWithLoadingScreenService.h"

namespace zor::core {

void RegisterSplashContent(engine::Content& content) {
  content.Components().Register<SplashScreenService>("SplashScreenService");
  content.Components().Register<SplashScreenWithLoadingScreenService>(
      "SplashScreenWithLoadingScreenService");
}

}  // namespace zor::core
