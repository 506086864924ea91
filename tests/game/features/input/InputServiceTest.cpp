/*
 * Checks that the input service turns pointer state into click events, one tick at a time, and
 * tells points over UI elements from other points. A test feeds the fixture's engine::Input, which
 * reaches the service through the scene context, then ticks the process-wide TickService or
 * queries a screen point directly. Because ticking goes through static state, that state is reset
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TickService.h"
#include "game/features/input/InputService.h"
#include "support/ProcessState.h"

namespace zor::input {
namespace {

class InputServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.Context().input = &pointer;
    ResetProcessStateForTests();
  }
  void TearDown() override { ResetProcessStateForTests(); }
  // An image covering the given fractions of the screen, on `layer`.
  void AddImage(engine::Transform& canvas, glm::vec2 anchorMin, glm::vec2 anchorMax, int layer) {
    engine::GameObject& object = scene.CreateObject("Image", &canvas);
    object.SetLayer(layer);
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    object.AddComponent<engine::ui::Image>();
  }

  // The service takes the scene in its initialiser, so the scene must be declared first. It is
  // also built before SetUp puts the pointer into the scene context.
  engine::Scene scene;
  engine::Input pointer;
  InputService service{scene};
};

TEST_F(InputServiceTest, EachFrameRaisesDownHoldAndUpInThatOrder) {
  std::vector<std::string> log;
  const auto record = [&log](const char* name) {
    return [&log, name](glm::vec2 p) {
      log.push_back(std::string(name) + " " + std::to_string(int(p.x)) + "," +
                    std::to_string(int(p.y)));
    };
  };
  // Subscribed in the reverse of the expected order, so down before hold in the log comes from the
  // service and not from the order of these lines.
  service.OnClickUp() += record("up");
  service.OnClickHold() += record("hold");
  service.OnClickDown() += record("down");
  service.Run();

  struct Frame {
    void (engine::Input::*feed)(glm::vec2);
    glm::vec2 point;
    std::vector<std::string> expected;
  };
  // The press frame raises a hold as well as the down, while the release frame raises the up
  // without a hold. Moves before the press and after the release raise nothing.
  const Frame frames[] = {
      {&engine::Input::PointerMove, {5, 5}, {}},
      {&engine::Input::PointerPress, {10, 20}, {"down 10,20", "hold 10,20"}},
      {&engine::Input::PointerMove, {30, 40}, {"hold 30,40"}},
      {&engine::Input::PointerRelease, {50, 60}, {"up 50,60"}},
      {&engine::Input::PointerMove, {70, 80}, {}},
  };
  for (const Frame& frame : frames) {
    log.clear();
    pointer.BeginFrame();
    (pointer.*frame.feed)(frame.point);
    core::TickService::Tick(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(log, frame.expected) << frame.point.x;
  }
}

TEST_F(InputServiceTest, OnlyUIElementsOnTheUILayerCountAsUI) {
  // The canvas is on the UI layer itself but has no Image, so a point outside both images must
  // still count as free.
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.SetLayer(IInputService::UI_LAYER);
  canvas.AddComponent<engine::ui::RectTransform>();
  canvas.AddComponent<engine::ui::Canvas>();
  AddImage(canvas.GetTransform(), {0.0f, 0.0f}, {0.5f, 0.5f}, IInputService::UI_LAYER);
  AddImage(canvas.GetTransform(), {0.5f, 0.0f}, {1.0f, 0.5f}, 0);

  EXPECT_TRUE(service.IsPointerOverUIObject({200.0f, 400.0f}));
  EXPECT_FALSE(service.IsPointerOverUIObject({800.0f, 400.0f}));   // an element on another layer
  EXPECT_FALSE(service.IsPointerOverUIObject({540.0f, 1800.0f}));  // nothing there
  EXPECT_TRUE(service.IsPointerOverUIObject({100.0f, 100.0f}));    // the reused hit list is cleared
}

}  // namespace
}  // namespace zor::input
