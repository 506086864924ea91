/*
 * Checks that a collector reused from frame to frame lists the same elements as one made from
 * scratch. A scene with two canvases is changed step by step; after each step the kept collector
 * walks it again and its list is compared with that of a fresh collector. The steps build on one
 * another, so every expected count assumes the changes above it in the table.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElementCollector.h"
#include "support/UITestScene.h"

namespace engine::ui {
namespace {

// The size check is fatal and returns from this helper, so the loop can't index past a shorter
// list; the caller still goes on to its next change. Floats are compared exactly, since both lists
// come from the same unchanged scene.
void ExpectSameElements(const std::vector<UIElement>& kept, const std::vector<UIElement>& fresh) {
  ASSERT_EQ(kept.size(), fresh.size());
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    SCOPED_TRACE(fresh[i].object->Path());
    EXPECT_EQ(kept[i].object, fresh[i].object);
    EXPECT_EQ(kept[i].rect, fresh[i].rect);
    EXPECT_EQ(kept[i].graphic, fresh[i].graphic);
    EXPECT_EQ(kept[i].canvas, fresh[i].canvas);
    EXPECT_EQ(kept[i].corners, fresh[i].corners);
    EXPECT_EQ(kept[i].pixelsPerUnit, fresh[i].pixelsPerUnit);
    EXPECT_EQ(kept[i].alpha, fresh[i].alpha);
    EXPECT_EQ(kept[i].blocksRaycasts, fresh[i].blocksRaycasts);
  }
}

// A collector that keeps its walk between frames lists exactly what a new one lists, whatever
// changed in the tree in between.
TEST(UIElementCollectorTest, AKeptCollectorMatchesAFreshOneAfterEveryKindOfChange) {
  UITestScene ui;
  GameObject& hud = ui.AddCanvas("HUD", 1);
  GameObject& panel = ui.AddElement("Panel", hud, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  GameObject& icon = ui.AddElement("Icon", panel, {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {64, 64}});
  Image& image = icon.AddComponent<Image>();
  GameObject& label = ui.AddElement("Label", panel);
  GameObject& popup = ui.AddCanvas("Popup", 0);
  GameObject& bubble = ui.AddElement("Bubble", popup, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {}, {}});
  bubble.AddComponent<Image>();
  Canvas& popupCanvas = *popup.GetComponent<Canvas>();

  struct Change {
    const char* name;
    std::function<void()> apply;
    // Length of the list after this change. It catches a mistake that the kept and the fresh
    // collector would both make.
    std::size_t elements;
  };
  // The six elements at the start are HUD, Panel, Icon, Label, Popup and Bubble, so canvases count
  // too. Disabling Popup takes Bubble with it, 6 to 4; Tips and Tip turn 7 into 9; destroying
  // Bubble also drops its child Badge, 9 to 7, before the flush.
  const Change changes[] = {
      {"nothing", [] {}, 6},
      {"a group fades", [&] { group.SetAlpha(0.5f); }, 6},
      {"an object is switched off", [&] { label.SetActive(false); }, 5},
      {"and on again", [&] { label.SetActive(true); }, 6},
      {"a graphic is disabled", [&] { image.SetEnabled(false); }, 6},
      {"a group is disabled", [&] { group.SetEnabled(false); }, 6},
      {"a canvas goes on top", [&] { popupCanvas.SetSortingOrder(2); }, 6},
      {"a canvas is disabled", [&] { popupCanvas.SetEnabled(false); }, 4},
      {"and enabled again", [&] { popupCanvas.SetEnabled(true); }, 6},
      {"an object moves to another canvas",
       [&] { icon.GetTransform().SetParent(&popup.GetTransform()); }, 6},
      {"an object is added", [&] { ui.AddElement("Badge", bubble).AddComponent<Image>(); }, 7},
      {"a canvas is added", [&] { ui.AddElement("Tip", ui.AddCanvas("Tips", -1)); }, 9},
      {"an object is destroyed", [&] { ui.scene.Destroy(bubble); }, 7},
      {"and removed", [&] { ui.scene.FlushDestroyed(); }, 7},
      {"a canvas is placed in the world",
       [&] { popupCanvas.SetRenderMode(RenderMode::WORLD_SPACE); }, 7},
  };
  UIElementCollector kept;
  // Fills the collector before the first change, so that even the "nothing" step tests a second
  // walk.
  kept.Collect(ui.scene);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.apply();
    const std::vector<UIElement>& listed = kept.Collect(ui.scene);
    EXPECT_EQ(listed.size(), change.elements);
    UIElementCollector fresh;
    ExpectSameElements(listed, fresh.Collect(ui.scene));
  }
}

}  // namespace
}  // namespace engine::ui
