/*
 * Shared fixture for the map tests: it loads the test content, sets up a camera and injects a
 * scripted input service and a real MapService with their settings. It leaves the board as a
 * template reference, so each test chooses when to load it. Helpers turn world points into screen
 * points and cells into names, which lets tests state input and results in board terms.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/content/Content.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "framework/core/ISettingsRecord.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "framework/core/ZorInjectAttribute.h"
#include "game/content/GameContent.h"
#include "game/features/input/MockInputService.h"
#include "game/features/map/MapService.h"
#include "game/features/map/MapServiceSettings.h"
#include "game/features/map/SquareCell.h"
#include "game/features/map/SquareCellView.h"
#include "support/ProcessState.h"

namespace zor::maps::testing {

// Pointer events come from the test; whether a point is over the UI is a switch.
class ScriptedInputService : public input::MockInputService {
 public:
  bool IsPointerOverUIObject(glm::vec2 /*position*/) override { return overUI; }

  bool overUI = false;
};

// Hands the map settings to the injector under the field name _mapServiceSettings. The pointer
// must be filled before Inject is called.
struct MapConfig : core::ISettingsRecord {
  std::shared_ptr<MapServiceSettings> mapServiceSettings;
  void DeclareFields(core::SettingsFields& fields) const override {
    fields.Field("_mapServiceSettings", mapServiceSettings);
  }
};

// The fixture board MAP_Fixture: cells Cell_C_R of 3 columns by 2 rows at x = C - 1, z = R,
// side and corner neighbours authored, seen from straight above by the main camera.
class MapTestBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    // The game's types are registered before the content that uses them is loaded, and the process
    // state is reset before the coroutine runner starts.
    RegisterGameContent(content);
    engine::ContentErrors errors;
    ASSERT_TRUE(content.Load(std::string(BATTALION_TEST_FIXTURES) + "/content", errors))
        << errors.Format();
    scene.Context().content = &content;
    ResetProcessStateForTests();
    core::ZorCoroutineRunner::Init();

    engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    // The cells span x from -1 to 1 and z from 0 to 1, so (0, 0.5) is the middle of the board.
    cameraObject.GetTransform().SetPosition({0.0f, 10.0f, 0.5f});
    cameraObject.GetTransform().SetRotation(engine::EulerRotation({90.0f, 0.0f, 0.0f}));
    camera = &cameraObject.AddComponent<engine::Camera>();

    config.mapServiceSettings = content.Find<MapServiceSettings>("MapServiceSettings");
    core::IZorService* services[] = {&input, &map};
    core::ZorInjectAttribute::Inject(services, camera, config);
    board = {"MAP_Fixture", content.FindTemplate("MAP_Fixture")};
  }
  void TearDown() override { ResetProcessStateForTests(); }

  [[nodiscard]] glm::vec2 ScreenOf(const glm::vec3& world) const {
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  // Compares the names of the view objects one by one and returns null when none matches.
  [[nodiscard]] std::shared_ptr<SquareCell> CellNamed(const std::string& name) const {
    for (const auto& cell : map.Cells()) {
      if (cell->View()->GetGameObject().Name() == name) return cell;
    }
    return nullptr;
  }
  static std::string NameOf(const std::shared_ptr<SquareCell>& cell) {
    return cell ? cell->View()->GetGameObject().Name() : "-";
  }

  // The content is declared before the scene, whose context points to it, and the scene before the
  // map service, so each outlives what uses it.
  engine::Content content;
  engine::Scene scene;
  engine::Camera* camera = nullptr;
  ScriptedInputService input;
  MapService map{scene};
  MapConfig config;
  engine::TemplateRef board;
};

}  // namespace zor::maps::testing
