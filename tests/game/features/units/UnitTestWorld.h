#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/app/App.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "framework/core/TickService.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "game/content/GameContent.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitServiceSettings.h"
#include "game/features/units/UnitView.h"
#include "support/ProcessState.h"

namespace zor::units::testing {

// Stands in for the installer's per-frame component: ticks the services, then the timers.
class FrameDriver : public engine::Component {
 public:
  void Update(float deltaTime) override {
    zor::core::TickService::Tick(deltaTime, deltaTime);
    zor::core::ZorCoroutineRunner::Tick(deltaTime);
  }
};

// A headless scene with physics, animation, a seeded random source and the fixture content,
// and the process-wide unit state reset. Frames run in the game's order. Shared by the tests
// and the benchmarks, so it reports a broken fixture by throwing.
class UnitTestWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  static constexpr const char* kFixtures = BATTALION_TEST_FIXTURES "/content";

  explicit UnitTestWorld(std::uint64_t seed = 7, const char* folder = kFixtures)
      : random(seed), app(scene) {
    ResetProcessStateForTests();
    RegisterGameContent(content);
    engine::ContentErrors faults;
    if (!content.Load(folder, faults)) throw std::runtime_error(faults.Format());
    scene.Context().random = &random;
    scene.Context().physics = &physics;
    scene.Context().content = &content;
    scene.Context().animation = &animation;
    scene.AddSystem(physics, engine::SceneSystem::Phase::BeforeUpdate);
    scene.AddSystem(animation, engine::SceneSystem::Phase::AfterUpdate);
    scene.CreateObject("Driver").AddComponent<FrameDriver>();
    app.onError = [this](const std::string& message) { errors.push_back(message); };
    settings = content.Find<UnitServiceSettings>("UnitServiceSettings");
  }
  UnitTestWorld(const UnitTestWorld&) = delete;
  UnitTestWorld& operator=(const UnitTestWorld&) = delete;
  ~UnitTestWorld() { ResetProcessStateForTests(); }

  std::shared_ptr<UnitModel> Model(const std::string& id) const {
    return content.Find<UnitModel>(id);
  }

  void Frames(int count, float deltaTime = kFrame) {
    for (int i = 0; i < count; ++i) app.Step(deltaTime, deltaTime);
  }

  engine::Content content;
  engine::Random random;
  engine::physics::PhysicsWorld physics;
  engine::AnimationSystem animation;
  engine::Scene scene;
  engine::App app;
  std::shared_ptr<UnitServiceSettings> settings;
  std::vector<std::string> errors;  // exceptions the frames caught
};

}  // namespace zor::units::testing
