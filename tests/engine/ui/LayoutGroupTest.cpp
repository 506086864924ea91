/*
 * Checks that a LayoutGroup places the children of its container in a column or a row. Lines
 * builds the container, Line adds a child and Layout runs the collector, which makes the group
 * place its children, so it has to run again after a child is added.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIElementCollector.h"
#include "support/UITestScene.h"

namespace engine::ui {
namespace {

// A 400 x 600 container with its top-left corner at (100, 1000) on the screen.
struct Lines {
  Lines() {
    GameObject& canvas = ui.AddCanvas("Canvas");
    container =
        &ui.AddElement("History", canvas, {{0, 0}, {0, 0}, {0, 1}, {100, 1000}, {400, 600}});
    group = &container->AddComponent<LayoutGroup>();
    group->SetSpacing(5);
    // Left, right and top come first. The container spans x 100 to 500 and reaches up to y 1000,
    // so children lie between x 110 and 480 and start at y 970.
    group->SetPadding({10, 20, 30, 0});
  }
  GameObject& Line(const char* name, glm::vec2 size) {
    // The anchors and the position (123, 45) are there for the group to overrule.
    return ui.AddElement(name, *container,
                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {123, 45}, size});
  }
  void Layout() { UIElementCollector().Collect(ui.scene); }

  UITestScene ui;
  GameObject* container = nullptr;
  LayoutGroup* group = nullptr;
};

TEST(LayoutGroupTest, VerticalStacksActiveChildrenFromTheTopAndStretchesThemAcross) {
  Lines l;
  GameObject& first = l.Line("First", {50, 40});
  GameObject& hidden = l.Line("Hidden", {50, 999});
  hidden.SetActive(false);
  GameObject& second = l.Line("Second", {50, 20});
  // First takes y 970 down to 930, and the spacing of 5 puts the top of Second at 925. Hidden
  // takes up neither height nor spacing.
  l.Layout();
  EXPECT_EQ(ScreenBox(first), glm::vec4(110, 930, 480, 970));
  EXPECT_EQ(ScreenBox(second), glm::vec4(110, 905, 480, 925));

  // A line added later, as the console adds history, goes below the others.
  GameObject& third = l.Line("Third", {50, 10});
  l.Layout();
  EXPECT_EQ(ScreenBox(third), glm::vec4(110, 890, 480, 900));
}

TEST(LayoutGroupTest, HorizontalLinesUpFromTheLeftKeepingSizesWhenNotStretched) {
  Lines l;
  l.group->SetDirection(LayoutDirection::HORIZONTAL);
  l.group->SetStretchAcross(false);
  GameObject& a = l.Line("A", {100, 40});
  GameObject& b = l.Line("B", {60, 80});
  // B starts at 210 + 5 = 215, and both tops stay at 970 although the heights differ.
  l.Layout();
  EXPECT_EQ(ScreenBox(a), glm::vec4(110, 930, 210, 970));
  EXPECT_EQ(ScreenBox(b), glm::vec4(215, 890, 275, 970));
}

}  // namespace
}  // namespace engine::ui
