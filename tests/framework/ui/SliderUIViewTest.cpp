/*
 * Checks how bar images are filled from a value and a maximum, first for a plain slider and then
 * for one with a trailing second image. Each test builds its slider from JSON through
 * SliderTestScene, sets values, and reads the fill amounts back from the images. Animations
 * advance only when a test calls ZorCoroutineRunner::Tick, so every intermediate fill is an exact
 * fraction of the 0.2 s duration. The runner is shared by the whole process, and the scene resets
 * it before and after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "framework/ui/AnimatedSliderUIView.h"
#include "framework/ui/SliderTestScene.h"
#include "framework/ui/SliderUIView.h"

namespace zor::core {
namespace {

using engine::ui::Image;

// The _fill field names the child object, so the tests can reach the same image with
// Get<Image>("Fill").
constexpr const char* kPlainSlider = R"({"object": {"name": "Bar", "components": [
    {"type": "RectTransform", "_sizeDelta": [400, 40]},
    {"type": "SliderUIView", "_fill": "Fill"}],
  "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}})";

// The two sprites differ by direction, which lets a test tell from the trail's sprite whether the
// slider saw a rise or a fall.
constexpr const char* kAnimatedSlider = R"({"object": {"name": "Bar", "components": [
    {"type": "RectTransform", "_sizeDelta": [400, 40]},
    {"type": "AnimatedSliderUIView", "_fill": "Fill", "_animatedFill": "Trail", "_animationDuration": 0.2,
     "_positiveFillAnimationSprite": "trail_up", "_negativeFillAnimationSprite": "trail_down"}],
  "children": [{"name": "Trail", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
               {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}})";

TEST(SliderUIViewTest, FillIsValueOverMaximumAndEachCallRaisesItsEventOnce) {
  SliderTestScene s(kPlainSlider);
  auto& slider = s.Get<SliderUIView>();
  std::vector<float> values;
  std::vector<float> maxima;
  slider.OnValueChanged() += [&](float v) { values.push_back(v); };
  slider.OnMaxValueChanged() += [&](float v) { maxima.push_back(v); };
  slider.SetMaxValue(200.0f);
  slider.SetValue(50.0f);
  EXPECT_FLOAT_EQ(s.Get<Image>("Fill").FillAmount(), 0.25f);
  EXPECT_EQ(values, std::vector<float>{50.0f});
  EXPECT_EQ(maxima, std::vector<float>{200.0f});
  slider.SetMaxValue(100.0f);  // a new maximum refills the bar with the value it has
  EXPECT_FLOAT_EQ(s.Get<Image>("Fill").FillAmount(), 0.5f);
  slider.SetFillSprite("bar_red");
  EXPECT_EQ(s.Get<Image>("Fill").Sprite(), "bar_red");
}

class AnimatedSliderTest : public testing::Test {
 protected:
  AnimatedSliderTest() : s(kAnimatedSlider), slider(s.Get<AnimatedSliderUIView>()) {
    // The maximum comes first, so that 80 gives a fill of 0.8. The unanimated call puts both
    // images there and leaves no timer running.
    slider.SetMaxValue(100.0f);
    slider.SetValue(80.0f, false);
  }
  float Bar() { return s.Get<Image>("Fill").FillAmount(); }
  float Trail() { return s.Get<Image>("Trail").FillAmount(); }

  // Must stay declared before slider: members are initialised in declaration order, and slider is
  // looked up inside s.
  SliderTestScene s;
  AnimatedSliderUIView& slider;
};

TEST_F(AnimatedSliderTest, FallDropsTheBarAtOnceAndTheTrailFollowsFromWhereItStands) {
  EXPECT_FLOAT_EQ(Bar(), 0.8f);
  EXPECT_FLOAT_EQ(Trail(), 0.8f);
  slider.SetValue(30.0f, true);
  EXPECT_FLOAT_EQ(Bar(), 0.3f);
  EXPECT_FLOAT_EQ(Trail(), 0.8f);
  EXPECT_EQ(s.Get<Image>("Trail").Sprite(), "trail_down");
  // Half of the 0.2 s has passed, so the trail is halfway from 0.8 to 0.3, at 0.55. At 0.15 s it
  // has gone three quarters of the way, to 0.425.
  ZorCoroutineRunner::Tick(0.1f);
  EXPECT_NEAR(Trail(), 0.55f, 1e-5f);
  ZorCoroutineRunner::Tick(0.05f);
  EXPECT_NEAR(Trail(), 0.425f, 1e-5f);

  slider.SetValue(10.0f, true);  // again before the end: starts from 0.425
  // Halfway from 0.425 to the new target 0.1 is 0.2625. A restart from 0.8 or 0.3 would give
  // another number.
  ZorCoroutineRunner::Tick(0.1f);
  EXPECT_NEAR(Trail(), 0.2625f, 1e-5f);
  for (int i = 0; i < 3; ++i) ZorCoroutineRunner::Tick(0.1f);
  EXPECT_FLOAT_EQ(Trail(), 0.1f);
  EXPECT_FLOAT_EQ(Bar(), 0.1f);
}

TEST_F(AnimatedSliderTest, RiseSetsTheTrailAtOnceAndTheBarGrowsIntoIt) {
  slider.SetValue(90.0f, true);
  EXPECT_FLOAT_EQ(Trail(), 0.9f);
  EXPECT_EQ(s.Get<Image>("Trail").Sprite(), "trail_up");
  // The roles swap on a rise: the bar is the image that moves, and halfway from 0.8 to 0.9 is
  // 0.85.
  ZorCoroutineRunner::Tick(0.1f);
  EXPECT_NEAR(Bar(), 0.85f, 1e-5f);
  for (int i = 0; i < 3; ++i) ZorCoroutineRunner::Tick(0.1f);
  EXPECT_FLOAT_EQ(Bar(), 0.9f);
}

TEST_F(AnimatedSliderTest, UnanimatedValueEndsARunningAnimation) {
  std::vector<float> values;
  slider.OnValueChanged() += [&](float v) { values.push_back(v); };
  slider.SetValue(30.0f, true);
  ZorCoroutineRunner::Tick(0.1f);
  slider.SetValue(60.0f, false);
  // Runs 0.4 s, twice the duration, so a leftover animation towards 0.3 would show up in the
  // fills.
  for (int i = 0; i < 4; ++i) ZorCoroutineRunner::Tick(0.1f);
  EXPECT_FLOAT_EQ(Bar(), 0.6f);
  EXPECT_FLOAT_EQ(Trail(), 0.6f);
  EXPECT_EQ(values, (std::vector<float>{30.0f, 60.0f}));
  // The one-argument call stays the plain slider's: the bar only.
  slider.SetValue(20.0f);
  EXPECT_FLOAT_EQ(Bar(), 0.2f);
  EXPECT_FLOAT_EQ(Trail(), 0.6f);
}

TEST_F(AnimatedSliderTest, TrailWhoseImageIsGoneStopsQuietly) {
  slider.SetValue(30.0f, true);
  // Destroy is followed by FlushDestroyed so that the image is really gone before the next tick,
  // while the animation is still under way.
  s.ui.scene.Destroy(s.Get<Image>("Trail").GetGameObject());
  s.ui.scene.FlushDestroyed();
  ZorCoroutineRunner::Tick(0.1f);
  ZorCoroutineRunner::Tick(0.1f);  // a timer left running would still be in its last step
  EXPECT_EQ(ZorCoroutineRunner::RunningCount(), 0u);
  EXPECT_FLOAT_EQ(Bar(), 0.3f);
}

}  // namespace
}  // namespace zor::core
