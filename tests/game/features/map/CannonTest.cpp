/*
 * Checks where the cannon places its waiting queue and when a shot is fired. The fixture builds
 * the board's view straight from the template, without loading it through the map service, and
 * each test makes a Cannon from hand-written settings and that view's CannonView. Firing runs on
 * the process-wide coroutine runner, so time passes only when a test calls Advance.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "game/features/map/Cannon.h"
#include "game/features/map/CannonSettings.h"
#include "game/features/map/CannonView.h"
#include "game/features/map/MapTestBoard.h"
#include "game/features/map/MapView.h"
#include "support/RecordBuilder.h"

namespace zor::maps::testing {
namespace {

class CannonTest : public MapTestBoard {
 protected:
  // The base SetUp must run first: it loads the content, fills in the board template and starts
  // the coroutine runner.
  void SetUp() override {
    MapTestBoard::SetUp();
    view = MapView::Create(scene, board);
  }
  // The fixture's queue: start (1, 0, -1.5), first leg +x, second leg -z.
  static std::shared_ptr<CannonSettings> Queue(int threshold) {
    return RecordBuilder().Build<CannonSettings>({{"_queueDirection", {1, 0, 0}},
                                                  {"_queueEulerRotation", {0, 270, 0}},
                                                  {"_threshold", threshold},
                                                  {"_queueOtherDirection", {0, 0, -1}},
                                                  {"_queueOtherEulerRotation", {0, 0, 0}}});
  }
  // Steps the coroutines by 0.05 s at a time. The small margin keeps float error in the running
  // sum from adding a step: 0.15 s gives three ticks, not four.
  static void Advance(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) core::ZorCoroutineRunner::Tick(0.05f);
  }

  MapView* view = nullptr;
};

TEST_F(CannonTest, QueuePlacesRunAlongTheFirstLegAndTurnAfterTheThreshold) {
  struct Case {
    int threshold;
    int index;
    glm::vec3 position;
    glm::vec3 rotation;
  };
  const glm::vec3 first{0.0f, 270.0f, 0.0f};
  const glm::vec3 second{0.0f, 0.0f, 0.0f};
  // Up to the threshold a place is start + index * first direction; past it, the remaining steps
  // follow the other direction. For threshold 3 and index 5, x is 1 + 3 = 4 and z is -1.5 - 2 =
  // -3.5.
  const Case cases[] = {
      {3, 0, {1.0f, 0.0f, -1.5f}, first},  {3, 2, {3.0f, 0.0f, -1.5f}, first},
      {3, 3, {4.0f, 0.0f, -1.5f}, first},  // the corner belongs to the first leg
      {3, 4, {4.0f, 0.0f, -2.5f}, second}, {3, 5, {4.0f, 0.0f, -3.5f}, second},
      {0, 0, {1.0f, 0.0f, -1.5f}, first},  {0, 1, {1.0f, 0.0f, -2.5f}, second},
      {0, 4, {1.0f, 0.0f, -5.5f}, second},
  };
  for (const Case& c : cases) {
    const Cannon cannon(Queue(c.threshold), *view->CannonView());
    EXPECT_EQ(cannon.GetQueuePositionAt(c.index), c.position)
        << "threshold " << c.threshold << ", place " << c.index;
    EXPECT_EQ(cannon.GetQueueRotationAt(c.index), c.rotation)
        << "threshold " << c.threshold << ", place " << c.index;
  }
  const Cannon cannon(Queue(3), *view->CannonView());
  EXPECT_EQ(cannon.FirePosition(), glm::vec3(0.0f, 0.0f, -0.5f));
  EXPECT_EQ(cannon.FireDirection(), glm::vec3(0.0f, 0.0f, 1.0f));
}

TEST_F(CannonTest, TheShotComesAtTheThresholdUnlessStoppedBefore) {
  Cannon cannon(Queue(3), *view->CannonView());
  engine::Animator* animator = view->CannonView()->GetGameObject().GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  int shots = 0;

  // Fixture timings: the shot 0.2 s into the 0.5 s firing animation.
  cannon.Fire([&shots] { ++shots; });
  EXPECT_EQ(animator->CurrentState(), "Fire");
  EXPECT_TRUE(animator->Enabled());
  // Two advances of 0.15 s put the checks at 0.15 s and 0.3 s, on either side of the shot at 0.2
  // s.
  Advance(0.15f);
  EXPECT_EQ(shots, 0);
  Advance(0.15f);
  EXPECT_EQ(shots, 1);
  cannon.Stop();  // too late: the shot stays
  Advance(0.4f);
  EXPECT_EQ(shots, 1);
  EXPECT_FALSE(animator->Enabled());

  cannon.Fire([&shots] { ++shots; });
  // Stopping at 0.1 s comes before the shot, so the count stays at the one from the first round.
  Advance(0.1f);
  cannon.Stop();
  Advance(1.0f);
  EXPECT_EQ(shots, 1);
  EXPECT_FALSE(animator->Enabled());  // the animation still ends on its own
}

}  // namespace
}  // namespace zor::maps::testing
