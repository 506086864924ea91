/*
 * Checks that CoroutineRunner's static calls forward to a shared instance living in a scene, and
 * that they do nothing once it is gone. The fixture supplies the clock the component needs, and
 * Frame advances clock and app together so that tasks step once per frame.
 */
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "framework/core/CoroutineRunner.h"

namespace zor::core {
namespace {

class CoroutineRunnerTest : public testing::Test {
 protected:
  // The clock goes into the context before the component is added, because a runner without one
  // throws when it awakes.
  CoroutineRunnerTest() {
    scene.Context().clock = &clock;
    runner = &scene.CreateObject("Runner").AddComponent<CoroutineRunner>();
  }
  // The shared instance is static while the runner belongs to this fixture's scene, so it is
  // cleared before the scene goes away.
  ~CoroutineRunnerTest() override { CoroutineRunner::SetInstance(nullptr); }

  void Frame() {
    clock.Step();
    app.Step(clock.DeltaTime(), clock.UnscaledDeltaTime());
  }

  engine::Clock clock;
  engine::Scene scene;
  engine::App app{scene};
  CoroutineRunner* runner = nullptr;
};

TEST_F(CoroutineRunnerTest, SharedInstanceRunsTasksWithTheFrame) {
  CoroutineRunner::SetInstance(runner);
  ASSERT_TRUE(CoroutineRunner::Exists());
  int steps = 0;
  const engine::TaskHandle handle = CoroutineRunner::Run(
      [&](const engine::Clock&) { return ++steps, engine::TaskStep::NextFrame(); });
  // The first step runs inside Run itself; the two frames then bring the count to 3.
  EXPECT_EQ(steps, 1);
  Frame();
  Frame();
  EXPECT_EQ(steps, 3);
  CoroutineRunner::Stop(handle);
  Frame();
  EXPECT_EQ(steps, 3);

  const engine::TaskHandle other =
      CoroutineRunner::Run([&](const engine::Clock&) { return engine::TaskStep::NextFrame(); });
  CoroutineRunner::StopAll();
  EXPECT_FALSE(runner->Tasks()->IsRunning(other));
}

TEST_F(CoroutineRunnerTest, WithoutALiveSharedInstanceNothingStarts) {
  int steps = 0;
  const auto task = [&](const engine::Clock&) { return ++steps, engine::TaskStep::Done(); };
  EXPECT_FALSE(CoroutineRunner::Exists());
  EXPECT_FALSE(CoroutineRunner::Run(task));

  CoroutineRunner::SetInstance(runner);
  scene.Destroy(runner->GetGameObject());
  Frame();  // the object is removed at the end of the frame
  // Destroying the object is enough, without SetInstance(nullptr), for the static calls to see no
  // instance.
  EXPECT_FALSE(CoroutineRunner::Exists());
  EXPECT_FALSE(CoroutineRunner::Run(task));
  EXPECT_NO_THROW(CoroutineRunner::StopAll());
  EXPECT_EQ(steps, 0);
}

TEST(CoroutineRunnerWithoutClockTest, RefusesToAwake) {
  engine::Scene scene;
  EXPECT_THROW(scene.CreateObject("Runner").AddComponent<CoroutineRunner>(), std::logic_error);
}

}  // namespace
}  // namespace zor::core
