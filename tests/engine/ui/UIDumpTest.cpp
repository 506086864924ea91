/*
 * Builds a small menu and checks the JSON that DumpUI makes of it: which elements are listed,
 * where they are and whether a press can reach them. WriteUIDump puts the same JSON into a file.
 * The scene measures y up from the bottom, while a dumped rect is x, y from the top, width and
 * height.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDump.h"
#include "support/TempFolder.h"
#include "support/UITestScene.h"

namespace engine::ui {
namespace {

// Gives the first element with this path, or null when there is none. The pointer leads into dump,
// so the dump must outlive it.
const nlohmann::json* Entry(const nlohmann::json& dump, const std::string& path) {
  for (const auto& e : dump["elements"]) {
    if (e["path"] == path) return &e;
  }
  return nullptr;
}

// A menu with a start button and its label, a plain container, and a shop button that a
// dialog covers; on a 1080 x 2340 screen.
class UIDumpTest : public testing::Test {
 protected:
  UIDumpTest() : ui({1080, 2340}) {
    GameObject& canvas = ui.AddCanvas("Canvas");
    GameObject& menu =
        ui.AddElement("Menu", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    GameObject& start =
        ui.AddElement("Start", menu, {{0, 1}, {0, 1}, {0, 1}, {100, -100}, {300, 120}});
    start.AddComponent<Image>().SetSprite("button_green");
    start.AddComponent<Button>();
    ui.AddElement("Label", start, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
        .AddComponent<Text>()
        .SetText("START");
    GameObject& shop = ui.AddElement("Shop", menu, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200}});
    shop.AddComponent<Image>();
    shop.AddComponent<Button>();
    GameObject& dialog =
        ui.AddElement("Dialog", canvas, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 400}});
    // The dialog comes after the menu and its image covers the whole shop button, so it takes
    // presses there even at half alpha.
    dialog.AddComponent<Image>();
    dialog.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  }

  UITestScene ui;
};

TEST_F(UIDumpTest, ListsVisibleElementsWithTopLeftRectsTextsAndWhatTakesPresses) {
  const nlohmann::json dump = DumpUI(ui.scene);
  EXPECT_EQ(dump["screen"]["height"], 2340.0f);
  EXPECT_EQ(Entry(dump, "Canvas/Menu"), nullptr);  // shows nothing, takes nothing

  const nlohmann::json* start = Entry(dump, "Canvas/Menu/Start");
  // Stops the test here, because the lines below follow the pointer.
  ASSERT_NE(start, nullptr);
  EXPECT_EQ((*start)["rect"], nlohmann::json::parse("[100.0, 100.0, 300.0, 120.0]"));
  EXPECT_EQ((*start)["sprite"], "button_green");
  EXPECT_EQ((*start)["pressable"], true);
  EXPECT_FALSE(start->contains("text"));

  const nlohmann::json* label = Entry(dump, "Canvas/Menu/Start/Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ((*label)["text"], "START");
  EXPECT_EQ((*label)["pressable"], true);  // pressing it presses the button

  const nlohmann::json* shop = Entry(dump, "Canvas/Menu/Shop");
  ASSERT_NE(shop, nullptr);
  // The button's top edge is 200 above the bottom, which is 2340 - 200 = 2140 from the top.
  EXPECT_EQ((*shop)["rect"], nlohmann::json::parse("[0.0, 2140.0, 200.0, 200.0]"));
  EXPECT_EQ((*shop)["pressable"], false);  // under the dialog
  EXPECT_EQ((*Entry(dump, "Canvas/Dialog"))["alpha"], 0.5f);
}

// An inactive object leaves the dump, and the shop button it covered takes presses again. A button
// that is not interactable stays listed but is not pressable.
TEST_F(UIDumpTest, InactiveOrUnusableElementsAreLeftOutOrNotPressable) {
  ui.scene.Find("Canvas/Dialog")->SetActive(false);
  ui.scene.Find("Canvas/Menu/Start")->GetComponent<Button>()->SetInteractable(false);
  const nlohmann::json dump = DumpUI(ui.scene);
  EXPECT_EQ(Entry(dump, "Canvas/Dialog"), nullptr);
  EXPECT_EQ((*Entry(dump, "Canvas/Menu/Shop"))["pressable"], true);
  EXPECT_EQ((*Entry(dump, "Canvas/Menu/Start"))["pressable"], false);
}

TEST_F(UIDumpTest, WritesTheFileOrNamesWhyItCannot) {
  TempFolder folder;
  const auto file = folder.Path() / "ui.json";
  std::string error;
  ASSERT_TRUE(WriteUIDump(ui.scene, file, error)) << error;
  std::ifstream in(file);
  // The file is parsed again and compared by value, so its spacing does not matter.
  EXPECT_EQ(nlohmann::json::parse(in), DumpUI(ui.scene));

  // The folders in this path do not exist and are not created, so the write fails and the error
  // must name the full path.
  const auto missing = folder.Path() / "no" / "such" / "ui.json";
  EXPECT_FALSE(WriteUIDump(ui.scene, missing, error));
  EXPECT_NE(error.find(missing.string()), std::string::npos);
}

}  // namespace
}  // namespace engine::ui
