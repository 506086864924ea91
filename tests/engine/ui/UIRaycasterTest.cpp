/*
 * Checks which elements a screen point hits and in what order they are reported. Each test builds
 * its canvases, and HitNames turns one raycast into "name:layer" strings, so a single comparison
 * covers the order, the names and the layers. Points are in screen pixels with y up from the
 * bottom left, which is why an element anchored at {0, 0} and offset by (100, 100) is hit at (150,
 * 150).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycaster.h"
#include "support/UITestScene.h"

namespace engine::ui {
namespace {

// Layer that Panel gives unless the test passes another. Elements that are not given one report 0.
constexpr int kUILayer = 5;

class UIRaycasterTest : public testing::Test {
 protected:
  // Full-screen panels stacked in one canvas, each with an image, so every point hits them all.
  GameObject& Panel(const std::string& name, GameObject& parent, int layer = kUILayer) {
    GameObject& object =
        ui.AddElement(name, parent, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    object.SetLayer(layer);
    object.AddComponent<Image>();
    return object;
  }
  // The hits vector is reused between calls, so a second query in the same test passes only if
  // RaycastAll drops the earlier results.
  std::vector<std::string> HitNames(glm::vec2 point) {
    raycaster.RaycastAll(ui.scene, point, hits);
    std::vector<std::string> names;
    for (const UIHit& hit : hits)
      names.push_back(hit.gameObject->Name() + ":" + std::to_string(hit.layer));
    return names;
  }

  UITestScene ui;
  UIRaycaster raycaster;
  std::vector<UIHit> hits;
};

// Dialog leads with order 10. Back and Later tie at 0, so the later canvas wins and Banner comes
// next. Inside Back a child lies over its parent and a later sibling over an earlier one: Tab,
// Menu, Board.
TEST_F(UIRaycasterTest, HitsAreTopmostFirstAcrossCanvasesWithTheirLayers) {
  GameObject& back = ui.AddCanvas("Back", 0);
  GameObject& front = ui.AddCanvas("Front", 10);  // made after Back, drawn over it by its order
  GameObject& later = ui.AddCanvas("Later", 0);   // same order as Back, later in the scene
  Panel("Board", back, 0);
  GameObject& menu = Panel("Menu", back);
  Panel("Tab", menu);
  Panel("Dialog", front);
  Panel("Banner", later);
  EXPECT_EQ(HitNames({540, 960}),
            (std::vector<std::string>{"Dialog:5", "Banner:5", "Tab:5", "Menu:5", "Board:0"}));
}

TEST_F(UIRaycasterTest, OnlyRaycastTargetsInsideTheirRectAndUnblockedGroupsAreHit) {
  GameObject& canvas = ui.AddCanvas("Canvas");
  // Covers x 100 to 300 and y 100 to 200, so (150, 150) is inside and (301, 150) is just past the
  // right edge.
  GameObject& button =
      ui.AddElement("Button", canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100}});
  button.AddComponent<Image>();
  GameObject& label =
      ui.AddElement("Label", button, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  label.AddComponent<Text>();  // labels are not targets by default
  GameObject& ghost =
      ui.AddElement("Ghost", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  ghost.AddComponent<Image>().SetRaycastTarget(false);
  GameObject& faded =
      ui.AddElement("Faded", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  faded.AddComponent<Image>();
  faded.AddComponent<CanvasGroup>().SetAlpha(0.0f);  // invisible but still in the way

  EXPECT_EQ(HitNames({150, 150}), (std::vector<std::string>{"Faded:0", "Button:0"}));
  EXPECT_EQ(HitNames({301, 150}), (std::vector<std::string>{"Faded:0"}));

  faded.GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  EXPECT_EQ(HitNames({150, 150}), (std::vector<std::string>{"Button:0"}));
  button.SetActive(false);
  EXPECT_TRUE(HitNames({150, 150}).empty());
  // Switched on again so that the last check depends on the disabled image alone, not on the
  // inactive object.
  button.SetActive(true);
  button.GetComponent<Image>()->SetEnabled(false);
  EXPECT_TRUE(HitNames({150, 150}).empty());
}

// Child has no group of its own and drops out through the one on its parent. Board is a sibling of
// Overlay, outside the group, and stays hit.
TEST_F(UIRaycasterTest, NonBlockingGroupLetsPressesThroughItsWholeSubtree) {
  GameObject& canvas = ui.AddCanvas("Canvas");
  Panel("Board", canvas, 0);
  GameObject& overlay = Panel("Overlay", canvas);
  Panel("Child", overlay);
  overlay.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  EXPECT_EQ(HitNames({10, 10}), (std::vector<std::string>{"Board:0"}));
}

// The card is 200 by 20 around (500, 500). Unrotated it reaches only 10 up, so (500, 590) is hit
// only once it is turned, and (590, 500) then lies outside its half width of 10.
TEST_F(UIRaycasterTest, RotatedAndScaledElementsAreHitByTheirShape) {
  GameObject& canvas = ui.AddCanvas("Canvas");
  GameObject& card =
      ui.AddElement("Card", canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {500, 500}, {200, 20}});
  card.AddComponent<Image>();
  card.GetTransform().SetLocalRotation(EulerRotation({0, 0, 90}));
  EXPECT_EQ(HitNames({500, 590}).size(), 1u);  // stood on end: 20 wide, 200 high
  EXPECT_TRUE(HitNames({590, 500}).empty());
  // Back to no rotation, so that the scale is tested alone: doubled in x, the half width is 200
  // and the card reaches x = 700 instead of 600.
  card.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  card.GetTransform().SetLocalScale({2, 1, 1});
  EXPECT_EQ(HitNames({690, 500}).size(), 1u);
}

TEST_F(UIRaycasterTest, WorldCanvasIsHitThroughTheMainCameraBelowScreenCanvases) {
  // Camera at z = -10 looking along +z, 5 units half height: 192 pixels per unit on 1920.
  GameObject& world = ui.scene.CreateObject("HealthBar");
  world.AddComponent<Canvas>().SetRenderMode(RenderMode::WORLD_SPACE);
  auto* rect = world.GetComponent<RectTransform>();
  rect->SetSizeDelta({100, 20});
  world.GetTransform().SetPosition({1, 0, 0});
  world.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});  // 1 x 0.2 world units
  world.AddComponent<Image>();
  GameObject& screen = ui.AddCanvas("Screen", -5);
  // Covers (0, 0) to (800, 1000), overlapping the left part of the bar. Its canvas has order -5
  // and is still reported before the world canvas.
  GameObject& hud = ui.AddElement("Hud", screen, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {800, 1000}});
  hud.AddComponent<Image>();

  // World (1, 0) is screen (540 + 192, 960).
  EXPECT_EQ(HitNames({732, 960}), (std::vector<std::string>{"Hud:0", "HealthBar:0"}));
  // Half the bar's width is 0.5 units, or 96 pixels: 90 to the right is still on it but past Hud's
  // edge at 800, while 100 misses both.
  EXPECT_EQ(HitNames({732 + 90, 960}), (std::vector<std::string>{"HealthBar:0"}));
  EXPECT_TRUE(HitNames({732 + 100, 960}).empty());
  // Half the bar's height is 0.1 units, or 19.2 pixels, so 25 up misses it; y = 985 is still below
  // Hud's top at 1000.
  EXPECT_EQ(HitNames({732, 960 + 25}), (std::vector<std::string>{"Hud:0"}));
}

}  // namespace
}  // namespace engine::ui
