/*
 * Steps a session, pauses it and checks that its clock stands still while the overlay is shown,
 * then resumes and pauses again. The overlay is looked up by name in the scene.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/installers/FreshSessionTest.h"
#include "game/installers/GameSession.h"

namespace zor::installers {
namespace {

using GameSessionPauseTest = FreshSessionTest;

TEST_F(GameSessionPauseTest, PausedSessionHoldsStillUnderTheOverlayUntilResumed) {
  GameSession session(BATTALION_CONTENT_DIR, 3);
  session.Step();
  EXPECT_EQ(session.Scene().Find("PausedOverlay"), nullptr) << "made on the first pause";

  session.SetPaused(true);
  // Read after pausing, so the 30 steps below must leave both values exactly as they are.
  const auto frames = session.Clock().FrameCount();
  const double time = session.Clock().Time();
  for (int i = 0; i < 30; ++i) session.Step();
  EXPECT_EQ(session.Clock().FrameCount(), frames);
  EXPECT_EQ(session.Clock().Time(), time);
  engine::GameObject* overlay = session.Scene().Find("PausedOverlay");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->ActiveSelf());

  session.SetPaused(false);
  // Resuming hides the overlay without destroying it, so this pointer stays usable for the second
  // pause.
  EXPECT_FALSE(overlay->ActiveSelf());
  session.Step();
  EXPECT_EQ(session.Clock().FrameCount(), frames + 1);

  session.SetPaused(true);
  EXPECT_EQ(session.Scene().Find("PausedOverlay"), overlay) << "one overlay, shown again";
  EXPECT_TRUE(overlay->ActiveSelf());
}

}  // namespace
}  // namespace zor::installers
