#include <gtest/gtest.h>

#include <memory>

#include "framework/core/CoroutineRunner.h"

namespace zor::core {
namespace {

TEST(CoroutineRunnerTest, StaticOperationsActOnTheSharedInstance) {
  engine::Clock clock;
  CoroutineRunner runner(clock);
  CoroutineRunner::SetInstance(&runner);
  ASSERT_TRUE(CoroutineRunner::Exists());

  int steps = 0;
  const engine::TaskHandle handle = CoroutineRunner::Run(
      [&](const engine::Clock&) { return ++steps, engine::TaskStep::NextFrame(); });
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(runner.Tasks().IsRunning(handle));
  CoroutineRunner::Stop(handle);
  EXPECT_FALSE(runner.Tasks().IsRunning(handle));

  const engine::TaskHandle other =
      CoroutineRunner::Run([&](const engine::Clock&) { return engine::TaskStep::NextFrame(); });
  CoroutineRunner::StopAll();
  EXPECT_FALSE(runner.Tasks().IsRunning(other));
  CoroutineRunner::SetInstance(nullptr);
}

TEST(CoroutineRunnerTest, DestroyedInstanceNoLongerExistsAndRunStartsNothing) {
  engine::Clock clock;
  auto runner = std::make_unique<CoroutineRunner>(clock);
  CoroutineRunner::SetInstance(runner.get());
  runner.reset();
  EXPECT_FALSE(CoroutineRunner::Exists());

  int steps = 0;
  const engine::TaskHandle handle =
      CoroutineRunner::Run([&](const engine::Clock&) { return ++steps, engine::TaskStep::Done(); });
  EXPECT_FALSE(handle);
  EXPECT_EQ(steps, 0);
  EXPECT_NO_THROW(CoroutineRunner::StopAll());
}

}  // namespace
}  // namespace zor::core
