/*
 * Checks that UI components written as JSON load into a working screen, and that bad fields are
 * reported by name. The first test goes the whole way: content is loaded, put into the scene's
 * context, instantiated from its template, and then inspected through paths such as "Menu/Start".
 * The second stops at loading and reads the error report.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineContent.h"
#include "support/UITestScene.h"

namespace engine::ui {
namespace {

TEST(UIContentTest, AuthoredScreenBuildsWithItsLayoutAndReferences) {
  EngineContent data({{"PFB_Menu.json", R"({"object": {
      "name": "Menu", "layer": 5,
      "components": [{"type": "Canvas", "_sortingOrder": 3}],
      "children": [{
        "name": "Start", "layer": 5,
        "components": [
          {"type": "RectTransform", "_anchorMin": [0.5, 0], "_anchorMax": [0.5, 0], "_pivot": [0.5, 0],
           "_anchoredPosition": [0, 200], "_sizeDelta": [400, 150]},
          {"type": "Image", "_sprite": "button", "_color": "#80ff00"},
          {"type": "Button", "_targetGraphic": "Label"}],
        "children": [{"name": "Label", "components": [
          {"type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0]},
          {"type": "Text", "_text": "START", "_fontSize": 64, "_alignment": "UPPER_LEFT", "_bold": true}]}]
      }]}})"}});
  // An assertion that ends the test, because the code below dereferences the template found in
  // this content.
  ASSERT_TRUE(data.loaded) << data.errors.Format();
  UITestScene ui;
  ui.scene.Context().content = &data.content;
  GameObject& menu = ui.scene.Instantiate(*data.content.FindTemplate("PFB_Menu"));
  GameObject& start = *ui.scene.Find("Menu/Start");
  EXPECT_EQ(start.Layer(), 5);
  // Anchor and pivot are both at the bottom centre, so the 400 by 150 box is centred on x 540,
  // from 340 to 740, and rises from y 200 to 350.
  EXPECT_EQ(ScreenBox(start), glm::vec4(340, 200, 740, 350));
  EXPECT_EQ(menu.GetComponent<Canvas>()->SortingOrder(), 3);
  // The label's anchors span its parent and its size delta is zero, so its box equals the
  // button's.
  EXPECT_EQ(ScreenBox(*ui.scene.Find("Menu/Start/Label")), glm::vec4(340, 200, 740, 350));
  const Text& label = *ui.scene.Find("Menu/Start/Label")->GetComponent<Text>();
  EXPECT_EQ(label.String(), "START");
  EXPECT_EQ(label.Alignment(), TextAlignment::UPPER_LEFT);
  EXPECT_EQ(start.GetComponent<Image>()->Color(), glm::vec4(128.0f / 255, 1, 0, 1));

  start.GetComponent<Button>()->SetInteractable(false);
  // No time passes, yet this update is needed for the disabled state to reach the target graphic's
  // tint.
  ui.scene.Update(0.0f);
  EXPECT_LT(label.StateTint().a, 1.0f);  // the authored target graphic shows the state
}

TEST(UIContentTest, BrokenUIFieldsAreNamed) {
  // One bad value per field, except that _anchorMax is both below _anchorMin in x and above 1 in
  // y. TOP is wrong here because the fill method is HORIZONTAL.
  EngineContent data({{"PFB_Bad.json", R"({"object": {"name": "Bad", "components": [
      {"type": "Canvas", "_renderMode": "SCREEN"},
      {"type": "CanvasGroup", "_alpha": 1.5},
      {"type": "Image", "_fillMethod": "HORIZONTAL", "_fillOrigin": "TOP", "_fillAmount": 2},
      {"type": "Text", "_fontSize": 0}],
    "children": [{"name": "Child", "components": [
      {"type": "RectTransform", "_anchorMin": [0.6, 0], "_anchorMax": [0.4, 1.2]}]}]}})"}});
  EXPECT_FALSE(data.loaded);
  // A single load has to collect the faults of all components, including the child's, instead of
  // stopping at the first.
  const std::string report = data.errors.Format();
  for (const char* field :
       {"_renderMode", "_alpha", "_fillOrigin", "_fillAmount", "_fontSize", "_anchorMax"}) {
    EXPECT_NE(report.find(field), std::string::npos) << field << " missing from\n" << report;
  }
}

}  // namespace
}  // namespace engine::ui
