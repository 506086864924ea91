/*
 * Checks how an action area answers visitors, and how a marker keeps its apparent size in front of
 * the camera. The area tests register listeners that note their tag in calls, hand a tagged
 * visitor straight to OnTriggerEnter or OnTriggerExit without any physics, and then run frames so
 * that the scaler view can change size. The outcome is read from calls and from the scale of the
 * area's child. The marker test needs no fixture and calls Update itself.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/camera/Camera.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/components/ActionArea.h"
#include "framework/components/ComponentsContent.h"
#include "framework/components/IActionAreaTriggerer.h"
#include "framework/components/MaintainSizeRelativeToCameraView.h"
#include "framework/components/ScalerView.h"
#include "framework/components/Tags.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "support/EngineContent.h"
#include "support/ProcessState.h"

namespace zor::core {
namespace {

// Its handlers do nothing; what counts is whether the visitor has such a component, as without one
// no listener is run.
class Triggerer : public engine::Component, public IActionAreaTriggerer {
 public:
  void HandleAreaCenterEntered(engine::GameObject& /*area*/) override {}
  void HandleAreaCenterExited(engine::GameObject& /*area*/) override {}
  void HandleAreaEntered(engine::GameObject& /*area*/) override {}
};

// An area with its scaler view on a child, as a template authors it.
class ActionAreaTest : public testing::Test {
 protected:
  ActionAreaTest() {
    // Done before the setup and again on teardown, so that process-wide state neither comes in
    // from an earlier test nor leaks into the next.
    ResetProcessStateForTests();
    scene.Context().clock = &clock;
    scene.Context().content = &content.content;
    EXPECT_TRUE(content.loaded);
    const engine::Template* areaTemplate = content.content.FindTemplate("Area");
    engine::GameObject& made = scene.Instantiate(*areaTemplate);
    area = made.GetComponent<ActionArea>();
    scaler = made.GetComponentInChildren<ScalerView>();
  }
  ~ActionAreaTest() override { ResetProcessStateForTests(); }

  // Moves the clock first, then the app and last the coroutine runner, which is ticked by hand
  // with the same delta.
  void Frame() {
    clock.Step();
    app.Step(clock.DeltaTime(), clock.UnscaledDeltaTime());
    ZorCoroutineRunner::Tick(clock.DeltaTime());
  }
  // Copies the tag into a string that both callbacks capture by value, since they stay in the
  // area's list after this call returns.
  void Listen(std::string_view tag) {
    const std::string name(tag);
    area->TriggerListeners().emplace_back(
        name, [this, name](IActionAreaTriggerer&) { calls.push_back("enter " + name); },
        [this, name](IActionAreaTriggerer&) { calls.push_back("exit " + name); });
  }
  // Without a triggerer the visitor still has its tag, which is enough for the area to react to a
  // player but not to run an action.
  engine::GameObject& Visitor(std::string_view tag, bool withTriggerer = true) {
    engine::GameObject& visitor = scene.CreateObject("Visitor");
    visitor.SetTag(std::string(tag));
    if (withTriggerer) visitor.AddComponent<Triggerer>();
    return visitor;
  }
  // The child is authored at a scale of 2; growing for a player makes it 1.2 times that, 2.4.
  [[nodiscard]] float Scale() const { return scaler->GetTransform().LocalScale().x; }

  EngineContent content{{{"Area.json", R"({"object": {"name": "Area",
      "components": [{"type": "ActionArea", "_scalerView": "Picture"}],
      "children": [{"name": "Picture", "scale": [2, 2, 2],
                    "components": [{"type": "ScalerView"}]}]}})"}},
                        [](engine::Content& c) { RegisterComponentsContent(c); }};
  engine::Clock clock;
  // Declared after the content and clock that its context points to, so it is destroyed before
  // them.
  engine::Scene scene;
  engine::App app{scene};
  ActionArea* area = nullptr;
  ScalerView* scaler = nullptr;
  std::vector<std::string> calls;
};

TEST_F(ActionAreaTest, OnlyListenersOfTheVisitorsTagRunAndAPlayerGrowsTheScaler) {
  struct Case {
    std::vector<std::string_view> listeners;
    std::string_view visitorTag;
    bool withTriggerer;
    std::vector<std::string> calls;
    float grownScale;
  };
  const Case cases[] = {
      {{Tags::ENEMY, Tags::PLAYER}, Tags::PLAYER, true, {"enter Player"}, 2.4f},
      {{Tags::ENEMY}, Tags::PLAYER, true, {}, 2.0f},
      {{Tags::PLAYER, Tags::ENEMY}, Tags::ENEMY, true, {"enter Enemy"}, 2.0f},
      // No triggerer: no action, but the area still reacts to the player.
      {{Tags::PLAYER}, Tags::PLAYER, false, {}, 2.4f},
      // Walked from the last listener to the first.
      {{Tags::PLAYER, Tags::FAKE_PLAYER, Tags::PLAYER},
       Tags::PLAYER,
       true,
       {"enter Player", "enter Player"},
       2.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.visitorTag << " into " << c.listeners.size());
    // All cases share one area, so listeners, scale and calls are reset each time; otherwise a
    // child still at 2.4 would pass for grown in the next case.
    area->TriggerListeners().clear();
    scaler->GetTransform().SetLocalScale(glm::vec3(2.0f));
    calls.clear();
    for (std::string_view tag : c.listeners) Listen(tag);
    engine::GameObject& visitor = Visitor(c.visitorTag, c.withTriggerer);
    area->OnTriggerEnter(visitor);
    // Twenty frames let the growth finish, so the final scale is compared and not one on the way.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(calls, c.calls);
    EXPECT_NEAR(Scale(), c.grownScale, 1e-5f);
  }
}

TEST_F(ActionAreaTest, LeavingSoonAfterEnteringSnapsBackAndStays) {
  Listen(Tags::PLAYER);
  engine::GameObject& player = Visitor(Tags::PLAYER);
  area->OnTriggerEnter(player);
  // Only four frames, so the player leaves while the child is still growing.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_GT(Scale(), 2.0f);
  area->OnTriggerExit(player);
  Frame();
  EXPECT_FLOAT_EQ(Scale(), 2.0f);
  // Had the exit only set the scale and left the growth running, the child would move away from 2
  // again during these frames.
  for (int i = 0; i < 30; ++i) {
    Frame();
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"enter Player", "exit Player"}));
}

// The camera stays at the origin, so the marker's z is its distance. At 14 the marker shows at its
// own scale of 0.5, and at 28 it has to be 0.5 * 28 / 14 = 1.
TEST(MaintainSizeRelativeToCameraViewTest, TwiceTheTargetDistanceShowsAtTwiceTheScale) {
  engine::Scene scene;
  engine::GameObject& cameraObject = scene.CreateObject("Camera");
  cameraObject.SetTag(std::string(engine::Camera::kMainCameraTag));
  scene.Context().mainCamera = &cameraObject.AddComponent<engine::Camera>();
  engine::GameObject& marker = scene.CreateObject("Marker");
  marker.GetTransform().SetLocalScale(glm::vec3(0.5f));
  marker.GetTransform().SetPosition({0.0f, 0.0f, 28.0f});
  auto& view = marker.AddComponent<MaintainSizeRelativeToCameraView>();
  view.Update(0.016f);
  EXPECT_FLOAT_EQ(marker.GetTransform().LocalScale().x, 1.0f);
  marker.GetTransform().SetPosition({0.0f, 0.0f, 14.0f});
  view.Update(0.016f);
  // Back at 14 the scale must return to 0.5. This shows that it is worked out from the original
  // scale: building on the current 1.0 would leave it at 1.0.
  EXPECT_FLOAT_EQ(marker.GetTransform().LocalScale().y, 0.5f);
}

}  // namespace
}  // namespace zor::core
