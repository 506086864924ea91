/*
 * Checks the slider variants that add something to the plain bar: marks at fixed steps, end caps,
 * and a handle that can be dragged. Each one is built from JSON by SliderTestScene, driven through
 * SetValue, SetMaxValue or pointer input, and judged by object positions, activity and fill
 * amounts. The expected positions follow from the authored sizes and a bar centred at x 540. The
 * handle test closes the loop in both directions, since the value moves the handle and the handle
 * sets the value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/InteractableSliderUIView.h"
#include "framework/ui/SeparatedSliderUIView.h"
#include "framework/ui/SliderHandleUIView.h"
#include "framework/ui/SliderTestScene.h"
#include "framework/ui/ThreePieceSliderUIView.h"

namespace zor::core {
namespace {

using engine::GameObject;
using engine::ui::Image;

// A 500-wide bar at the screen's centre (x 290 to 790) with a mark every 100 units.
constexpr const char* kSeparatedSlider = R"({"object": {"name": "Bar", "components": [
    {"type": "RectTransform", "_sizeDelta": [500, 40]},
    {"type": "SeparatedSliderUIView", "_fill": "Fill", "_separatorPrefab": "PFB_Mark", "_separatorParent": "Marks",
     "_sliderStart": "Start", "_sliderEnd": "End", "_separatorThreshold": 100}],
  "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
               {"name": "Marks", "components": [{"type": "RectTransform"}]},
               {"name": "Start", "position": [-250, 0, 0]},
               {"name": "End", "position": [250, 0, 0]}]}})";
// The template for one mark. A test that instantiates the separated slider has to supply it as
// PFB_Mark.json, because _separatorPrefab refers to it by name.
constexpr const char* kMark = R"({"object": {"components": [
    {"type": "RectTransform", "_sizeDelta": [4, 40]}, {"type": "Image"}]}})";

// Skips empty entries and inactive marks, since the slider keeps marks it does not need at the
// moment. The positions come in the order of the slider's list, which the tests expect to run from
// left to right.
std::vector<float> VisibleMarkXs(const SeparatedSliderUIView& slider) {
  std::vector<float> xs;
  for (const auto& mark : slider.Separators()) {
    if (mark && mark->ActiveSelf()) xs.push_back(mark->GetTransform().Position().x);
  }
  return xs;
}

TEST(SeparatedSliderTest, OneMarkPerThresholdButNoneAtTheEndAndMarksAreReused) {
  SliderTestScene s(kSeparatedSlider, {{"PFB_Mark.json", kMark}});
  auto& slider = s.Get<SeparatedSliderUIView>();
  // Set before the maximum, so the fill of 0.2 checked below shows that SetMaxValue refills the
  // bar as well as placing the marks.
  slider.SetValue(100.0f);

  slider.SetMaxValue(500.0f);
  // With 500 units on 500 pixels the marks stand 100 pixels apart from x 290. The fifth would fall
  // on the end at 790 and is left out.
  EXPECT_EQ(VisibleMarkXs(slider), (std::vector<float>{390, 490, 590, 690}));
  EXPECT_FLOAT_EQ(s.Get<Image>("Fill").FillAmount(), 0.2f);

  // Now 500 is short of the end, so a fifth mark appears. A step is 500 / 5.3, about 94.3 pixels,
  // which puts the first mark near 384.3 and the last near 761.7.
  slider.SetMaxValue(530.0f);
  const std::vector<float> xs = VisibleMarkXs(slider);
  ASSERT_EQ(xs.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(xs[i], 290.0f + 500.0f * (i + 1) / 5.3f, 1e-3f);

  slider.SetMaxValue(250.0f);
  // Marks at 100 and 200 of 250 lie at 40% and 80% of the bar: 290 + 200 and 290 + 400.
  EXPECT_EQ(VisibleMarkXs(slider), (std::vector<float>{490, 690}));
  // The three surplus marks are hidden rather than destroyed, so both the list and the parent
  // still hold five.
  EXPECT_EQ(slider.Separators().size(), 5u);
  EXPECT_EQ(s.root->GetTransform().Find("Marks")->ChildCount(), 5);
}

TEST(SeparatedSliderTest, ThresholdBelowTheMinimumIsAContentFault) {
  std::string bad = kSeparatedSlider;
  // The count 26 is the length of the text being replaced, quotes and number included. If the JSON
  // above is respelled, find returns npos and replace throws.
  bad.replace(bad.find("\"_separatorThreshold\": 100"), 26, "\"_separatorThreshold\": 0");
  // Loads the content directly, because SliderTestScene expects a successful load and would itself
  // fail the test.
  EngineContent data({{"PFB_Slider.json", bad}, {"PFB_Mark.json", kMark}}, RegisterUIContent);
  EXPECT_FALSE(data.loaded);
  EXPECT_NE(data.errors.Format().find("_separatorThreshold"), std::string::npos)
      << data.errors.Format();
}

// The numbers in the test come from here: the start cap sits at x -100 and is 20 wide. The end
// cap's own position is not authored.
constexpr const char* kThreePieceSlider = R"({"object": {"name": "Bar", "components": [
    {"type": "RectTransform", "_sizeDelta": [200, 40]},
    {"type": "ThreePieceSliderUIView", "_fill": "Middle", "_startImage": "StartCap", "_endImage": "EndCap",
     "_startTransform": "StartCap", "_endTransform": "EndCap"}],
  "children": [{"name": "Middle", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
               {"name": "StartCap", "components": [{"type": "RectTransform", "_anchoredPosition": [-100, 0],
                                                    "_sizeDelta": [20, 40]}, {"type": "Image"}]},
               {"name": "EndCap", "components": [{"type": "RectTransform", "_sizeDelta": [20, 40]},
                                                 {"type": "Image"}]}]}})";

TEST(ThreePieceSliderTest, CapsShowOnlyAboveZeroAndTheEndCapRidesTheFill) {
  SliderTestScene s(kThreePieceSlider);
  auto& slider = s.Get<ThreePieceSliderUIView>();
  GameObject& endCap = s.Get<Image>("EndCap").GetGameObject();
  GameObject& startCap = s.Get<Image>("StartCap").GetGameObject();
  slider.SetMaxValue(100.0f);
  struct Case {
    float value;
    bool capsShown;
    float endX;  // from (sx + 2w) = -60 when empty to -sx = 100 when full
  };
  // The end cap travels 160 units, from -60 to 100, so half a fill puts it at -60 + 80 = 20. A
  // value of 150 counts as a full bar and goes no further than 100.
  const Case cases[] = {
      {0.0f, false, -60.0f}, {50.0f, true, 20.0f}, {100.0f, true, 100.0f}, {150.0f, true, 100.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    slider.SetValue(c.value);
    EXPECT_EQ(startCap.ActiveSelf(), c.capsShown);
    EXPECT_EQ(endCap.ActiveSelf(), c.capsShown);
    EXPECT_FLOAT_EQ(endCap.GetTransform().LocalPosition().x, c.endX);
  }
  slider.SetFillSprites("mid", "left", "right");
  EXPECT_EQ(s.Get<Image>("Middle").Sprite(), "mid");
  EXPECT_EQ(s.Get<Image>("StartCap").Sprite(), "left");
  EXPECT_EQ(s.Get<Image>("EndCap").Sprite(), "right");
}

// A 1000-wide bar at the screen's centre: the handle runs over the middle 900 (x 90 to 990).
constexpr const char* kInteractableSlider = R"({"object": {"name": "Bar", "components": [
    {"type": "RectTransform", "_sizeDelta": [1000, 40]},
    {"type": "InteractableSliderUIView", "_fill": "Fill", "_handle": "Handle"}],
  "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
               {"name": "Handle", "components": [{"type": "RectTransform", "_sizeDelta": [40, 40]},
                                                 {"type": "Image"}, {"type": "SliderHandleUIView", "_slider": ".."}]}]}})";

TEST(InteractableSliderTest, HandleFollowsTheValueAndDraggingItSetsTheValue) {
  SliderTestScene s(kInteractableSlider);
  s.ui.AddEventSystem();
  auto& slider = s.Get<InteractableSliderUIView>();
  auto& handle = s.Get<SliderHandleUIView>("Handle");
  slider.SetMaxValue(100.0f);
  slider.SetValue(25.0f);
  // A quarter of the 900 pixel run from x 90 is 225, hence 315.
  EXPECT_FLOAT_EQ(handle.GetTransform().Position().x, 315.0f);

  std::vector<float> values;
  slider.OnValueChanged() += [&](float v) { values.push_back(v); };
  // Presses the handle at its centre, so holding it leaves the value at 25. The event is raised
  // all the same and gives the first entry of values.
  s.ui.Frame([](engine::Input& i) { i.PointerPress({315, 960}); });
  EXPECT_TRUE(handle.IsHeld());
  // Far past the right end and 60 pixels off the bar's height: x stops at 990 and y does not
  // follow the pointer.
  s.ui.Frame([](engine::Input& i) { i.PointerMove({2000, 900}); });
  EXPECT_FLOAT_EQ(handle.GetTransform().Position().x, 990.0f);
  EXPECT_FLOAT_EQ(handle.GetTransform().Position().y, 960.0f);
  EXPECT_FLOAT_EQ(slider.Value(), 100.0f);
  s.ui.Frame([](engine::Input& i) { i.PointerMove({540, 960}); });
  // The pointer at 540 is (540 - 90) / 900 = 0.5 of the run, which is 50 of 100.
  EXPECT_FLOAT_EQ(slider.Value(), 50.0f);
  EXPECT_FLOAT_EQ(s.Get<Image>("Fill").FillAmount(), 0.5f);
  s.ui.Frame([](engine::Input& i) { i.PointerRelease({540, 960}); });
  // Moving after the release must change nothing, neither the value, the handle nor the list of
  // events.
  s.ui.Frame([](engine::Input& i) { i.PointerMove({100, 960}); });
  EXPECT_FALSE(handle.IsHeld());
  EXPECT_FLOAT_EQ(slider.Value(), 50.0f);
  EXPECT_FLOAT_EQ(handle.GetTransform().Position().x, 540.0f);
  EXPECT_EQ(values, (std::vector<float>{25.0f, 100.0f, 50.0f}));  // one per held frame

  handle.SetValue(-1.0f);  // clamped to the left end
  EXPECT_FLOAT_EQ(handle.GetTransform().Position().x, 90.0f);
}

}  // namespace
}  // namespace zor::core
