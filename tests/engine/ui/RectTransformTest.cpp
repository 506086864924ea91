/*
 * Checks where RectTransform puts elements on the screen for different anchors, parents and screen
 * sizes. Boxes are compared in screen pixels with y going up from the bottom. Moving a parent
 * shows in its children at once, while after a change of size the tests run UIElementCollector
 * before they read the boxes.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIElementCollector.h"
#include "support/UITestScene.h"

namespace engine::ui {
namespace {

void ExpectBox(const glm::vec4& actual, const glm::vec4& expected) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "component " << i;
}

struct LayoutCase {
  const char* name;
  Layout layout;
  glm::vec4 box;  // min x, min y, max x, max y on the 1080 x 1920 screen
};

TEST(RectTransformTest, AnchorsPivotAndStretchPlaceTheRectInsideTheCanvas) {
  // The size of a rect is the span between its anchors plus the given size. With margins that is
  // 1080 - 40 = 1040, centred, so x runs from 20 to 1060. For the top-right corner, (1080, 1920)
  // plus (-10, -20) puts the pivot at (1070, 1900), and the box reaches 100 left and 50 down from
  // there.
  const LayoutCase cases[] = {
      {"centred point",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
       {440, 910, 640, 1010}},
      {"top-right corner, pivot on it",
       {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}},
       {970, 1850, 1070, 1900}},
      {"bottom-left, pivot at the centre",
       {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50}},
       {75, 75, 125, 125}},
      {"stretched with margins",
       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},
       {20, 20, 1060, 1900}},
      {"bottom strip", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {0, 300}}, {0, 50, 1080, 350}},
      {"stretched and offset",
       {{0, 0.5f}, {1, 0.5f}, {0, 0}, {30, 0}, {-60, 80}},
       {30, 960, 1050, 1040}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    UITestScene ui;
    GameObject& canvas = ui.AddCanvas("Canvas");
    GameObject& element = ui.AddElement("E", canvas, c.layout);
    ExpectBox(ScreenBox(element), c.box);
    // Reading the anchored position back must give the value that went in.
    EXPECT_NEAR(element.GetComponent<RectTransform>()->AnchoredPosition().x, c.layout.position.x,
                1e-3f);
  }
}

TEST(RectTransformTest, ChildLaysOutInsideItsParentAndMovesWithIt) {
  UITestScene ui;
  GameObject& canvas = ui.AddCanvas("Canvas");
  GameObject& panel =
      ui.AddElement("Panel", canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300}});
  GameObject& corner =
      ui.AddElement("Corner", panel, {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 20}});
  GameObject& fill =
      ui.AddElement("Fill", panel, {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  // The panel's top left is (100, 500), so Corner has its own top left at (110, 490). Fill takes
  // half the panel's width and its full height.
  ExpectBox(ScreenBox(corner), {110, 470, 160, 490});
  ExpectBox(ScreenBox(fill), {100, 200, 300, 500});

  panel.GetComponent<RectTransform>()->SetAnchoredPosition({300, 200});
  ExpectBox(ScreenBox(corner), {310, 470, 360, 490});
  // Growing the parent keeps the child's anchored position from its anchor.
  panel.GetComponent<RectTransform>()->SetSizeDelta({400, 500});
  UIElementCollector collector;
  // The panel now reaches up to y 700, so Corner hangs from 690 and Fill grows to the new top.
  collector.Collect(ui.scene);
  ExpectBox(ScreenBox(corner), {310, 670, 360, 690});
  ExpectBox(ScreenBox(fill), {300, 200, 500, 700});
}

struct ScreenCase {
  const char* name;
  glm::vec2 screen;
  glm::vec4 reference;  // the box of the full 1080 x 1920 reference area
  glm::vec4 topBar;     // a 100-high bar stretched along the top
};

TEST(RectTransformTest, ScreenOfAnotherShapeKeepsTheReferenceAreaWholeAndEdgesAnchored) {
  // The scale is the smaller of width / 1080 and height / 1920. The squarer window gives 0.75, so
  // the area is 810 wide with 135 free on each side, and the bar is 75 high. The taller phone
  // keeps scale 1 and splits its extra 420 into 210 below and 210 above.
  const ScreenCase cases[] = {
      {"reference", {1080, 1920}, {0, 0, 1080, 1920}, {0, 1820, 1080, 1920}},
      {"taller phone", {1080, 2340}, {0, 210, 1080, 2130}, {0, 2240, 1080, 2340}},
      {"squarer window", {1080, 1440}, {135, 0, 945, 1440}, {0, 1365, 1080, 1440}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    UITestScene ui(c.screen);
    GameObject& canvas = ui.AddCanvas("Canvas");
    GameObject& reference = ui.AddElement(
        "Reference", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1080, 1920}});
    GameObject& bar = ui.AddElement("Bar", canvas, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
    ExpectBox(ScreenBox(reference), c.reference);
    ExpectBox(ScreenBox(bar), c.topBar);
  }
}

TEST(RectTransformTest, ResizedScreenReanchorsButCodeMovesStay) {
  UITestScene ui;
  GameObject& canvas = ui.AddCanvas("Canvas");
  GameObject& top =
      ui.AddElement("Top", canvas, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {100, 100}});
  GameObject& floating = ui.AddElement("Floating", canvas);
  floating.GetTransform().SetPosition({100, 200, 0});  // a floating text placed at a screen point

  // The screen grows by 420 in height. Top hangs 50 below the upper edge, so its top goes to 2290,
  // while Floating rises by half the growth, from 200 to 410.
  ui.camera->SetScreenSize({1080, 2340});
  UIElementCollector collector;
  collector.Collect(ui.scene);
  ExpectBox(ScreenBox(top), {490, 2190, 590, 2290});
  // Anchored to the centre, it goes up with the centre.
  EXPECT_EQ(glm::vec2(floating.GetTransform().Position()), glm::vec2(100, 410));

  floating.GetTransform().SetPosition({100, 230, 0});
  // The screen has not changed since the last collect, so this one must leave the new position
  // alone.
  collector.Collect(ui.scene);
  EXPECT_EQ(glm::vec2(floating.GetTransform().Position()), glm::vec2(100, 230));
}

}  // namespace
}  // namespace engine::ui
