#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "framework/core/TickService.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "game/content/GameContent.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/buildings/instances/BuildingSetup.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/buildings/views/BuildingView.h"
#include "game/features/buildings/views/BuildingViewSettings.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitView.h"
#include "support/ProcessState.h"

namespace zor::buildings::testing {

// A scene with the building fixture content, fresh process-wide state, and frames
// that run the framework timers and the end-of-frame destruction.
class BuildingTestWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  BuildingTestWorld() : random(7) {
    ResetProcessStateForTests();
    core::ZorCoroutineRunner::Init();
    RegisterGameContent(content);
    engine::ContentErrors errors;
    content.Load(std::string(BATTALION_TEST_FIXTURES) + "/content", errors);
    EXPECT_FALSE(errors.HasErrors()) << errors.Format();
    scene.Context().content = &content;
    scene.Context().input = &input;
    scene.Context().random = &random;
  }
  ~BuildingTestWorld() { ResetProcessStateForTests(); }

  [[nodiscard]] std::shared_ptr<BuildingModel> Model(const std::string& id) const {
    auto model = content.Find<BuildingModel>(id);
    EXPECT_NE(model, nullptr) << id;
    return model;
  }

  // The buildings' setup and the "Buildings" parent as the service makes them; buildings made
  // after it share the setup.
  void MakeSetup(int maxTier, BuildingSetup::TokensAddedCallback onTokensAdded = nullptr) {
    setup = std::make_shared<BuildingSetup>();
    setup->onTokensAdded = std::move(onTokensAdded);
    setup->maxTier = maxTier;
    setup->viewSettings = content.Find<BuildingViewSettings>("BuildingViewSettings");
    buildings = &scene.CreateObject("Buildings").GetTransform();
  }

  // Timers advance, then destroyed objects go.
  void Frame(float deltaTime = kFrame) {
    core::ZorCoroutineRunner::Tick(deltaTime);
    scene.FlushDestroyed();
  }

  engine::Content content;
  engine::Scene scene;
  engine::Input input;
  engine::Random random;
  // Until MakeSetup: tier 1 only, no payout callback, no view settings.
  std::shared_ptr<BuildingSetup> setup = std::make_shared<BuildingSetup>();
  engine::Transform* buildings = nullptr;  // made by MakeSetup
};

// Whether the object at `path` under the view is active.
inline bool IsShown(const BuildingView& view, const std::string& path) {
  const engine::Transform* child = view.GetTransform().Find(path);
  return child != nullptr && child->GetGameObject().ActiveSelf();
}

}  // namespace zor::buildings::testing
