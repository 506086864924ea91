#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/splash/SplashScreenService.h"
#include "framework/ui/SliderUIView.h"
#include "game/installers/AppInstaller.h"
#include "game/installers/FreshSessionTest.h"
#include "game/installers/GameSession.h"

namespace zor::installers {
namespace {

using SplashSceneTest = FreshSessionTest;

// 2.5 s of splash at 60 frames a second, then the game loads over the first scene and the
// loading bar stops at 0.69 of its length.
TEST_F(SplashSceneTest, SplashShowsForTwoAndAHalfSecondsThenLoadsTheGame) {
  GameSession session(BATTALION_CONTENT_DIR, 5, GameSession::FirstScene::SPLASH);
  engine::Scene& scene = session.Scene();
  ASSERT_NE(core::SplashScreenService::Instance(), nullptr);
  engine::GameObject* splash = scene.Find("Splash/SplashScreen");
  engine::GameObject* loading = scene.Find("Splash/LoadingScreen");
  ASSERT_NE(splash, nullptr);
  ASSERT_NE(loading, nullptr);
  auto* bar = scene.Find("Splash/LoadingScreen/Bar")->GetComponent<core::SliderUIView>();
  ASSERT_NE(bar, nullptr);

  int frames = 0;
  while (splash->ActiveSelf() && frames < 400) {
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_EQ(session.Installer(), nullptr);
    session.Step();
    ++frames;
  }
  // The loading screen replaces the splash after 2.5 s of frames (within a frame's rounding).
  EXPECT_NEAR(frames, 150, 1);
  EXPECT_TRUE(loading->ActiveSelf());
  EXPECT_EQ(bar->MaxValue(), 1.0f);
  EXPECT_EQ(bar->Value(), 0.0f);
  EXPECT_EQ(session.Installer(), nullptr);

  session.Step();  // loaded: the game's installer starts in this frame
  ASSERT_NE(session.Installer(), nullptr);
  EXPECT_FALSE(session.Installer()->Services().empty());
  EXPECT_FLOAT_EQ(bar->Value(), 0.69f) << "the bar never passes 0.69, even when loaded";
  for (int i = 0; i < 60; ++i) session.Step();
  EXPECT_FLOAT_EQ(bar->Value(), 0.69f);
  EXPECT_EQ(core::SplashScreenService::Instance(),
            scene.Find("Splash")->GetComponent<core::SplashScreenService>())
      << "the loading variant stays in the first scene";
}

}  // namespace
}  // namespace zor::installers
