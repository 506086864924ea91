/*
 * Tests the short-lived effect texts and marks of the fight screen, and the pools that lend them
 * out. Small templates and settings are written as JSON in the fixture, so pool sizes and clip
 * lengths are known to the tests. An effect is created from its pool, runs as Frame advances the
 * scene and the coroutine runner, then hides and becomes idle again. The tests therefore count
 * frames at 60 per second and look just before and just after each expected change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "framework/ui/UIContent.h"
#include "game/features/ui/ScreenContent.h"
#include "game/features/ui/effects/CantAffordEffectUIView.h"
#include "game/features/ui/effects/ClassChangeUIView.h"
#include "game/features/ui/effects/DamageAddedUIView.h"
#include "game/features/ui/effects/EconomyBuildingTokensAddedEffectUIView.h"
#include "game/features/ui/effects/HealthAddedUIView.h"
#include "support/EngineContent.h"
#include "support/ProcessState.h"
#include "support/UITestScene.h"

namespace zor::ui {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Builds a template whose root carries the given view and whose child "Text" holds the label. The
// view's _text field names that child, so the two names have to stay the same.
std::string TextEffect(const std::string& name, const std::string& view) {
  return R"({"object": {"name": ")" + name + R"(", "components": [
      {"type": "RectTransform", "_sizeDelta": [300, 80]}, {"type": ")" +
         view + R"(", "_text": "Text"}],
      "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}})";
}
// more is pasted in just before the closing brace, so when it is not empty it must begin with a
// comma, as the tokens entry does.
std::string Settings(const std::string& record, const std::string& prefab, int poolSize,
                     const std::string& more = "") {
  return R"({"record": ")" + record + R"(", "_prefab": ")" + prefab + R"(", "_poolSize": )" +
         std::to_string(poolSize) + more + "}";
}

// Small templates of each kind, their pools made under "UIEffects" as the HUD makes them.
class FloatingTextTest : public ::testing::Test {
 protected:
  // Records are looked up by file name without the extension, so "Health.json" is
  // Record("Health"). The health pool starts with 2 instances and the others with 1, and the pool
  // counts in the tests rest on these sizes. The mark's two clips have different lengths, so that
  // taking the wrong one would show in its duration.
  FloatingTextTest()
      : data({{"PFB_Health.json", TextEffect("Health", "HealthAddedUIView")},
              {"PFB_Damage.json", TextEffect("Damage", "DamageAddedUIView")},
              {"PFB_Class.json", TextEffect("Class", "ClassChangeUIView")},
              {"PFB_Tokens.json", TextEffect("Tokens", "EconomyBuildingTokensAddedEffectUIView")},
              {"PFB_CantAfford.json", R"({"object": {"name": "CantAfford", "components": [
                  {"type": "RectTransform"}, {"type": "CantAffordEffectUIView", "_animator": "Mark"}],
                  "children": [{"name": "Mark", "components": [{"type": "Animator", "_states": [
                      {"_name": "Animation", "_length": 0.4}, {"_name": "Other", "_length": 2.0}]}]}]}})"},
              {"Health.json", Settings("HealthAddedUIViewSettings", "PFB_Health", 2)},
              {"Damage.json", Settings("DamageAddedUIViewSettings", "PFB_Damage", 1)},
              {"Class.json", Settings("ClassChangeUIViewSettings", "PFB_Class", 1)},
              {"Tokens.json", Settings("EconomyBuildingTokensAddedEffectUIViewSettings",
                                       "PFB_Tokens", 1, R"(, "_animationDuration": 0.8)")},
              {"CantAfford.json", Settings("CantAffordEffectUIViewSettings", "PFB_CantAfford", 1)}},
             [](engine::Content& content) {
               core::RegisterUIContent(content);
               RegisterScreenContent(content);
             }) {}

  void SetUp() override {
    ASSERT_TRUE(data.loaded) << data.errors.Format();
    ResetProcessStateForTests();
    ui.scene.Context().content = &data.content;
    effects = &ui.scene.CreateObject("UIEffects").GetTransform();
  }
  void TearDown() override { ResetProcessStateForTests(); }

  template <class R>
  std::shared_ptr<R> Record(const char* id) const {
    return data.content.Find<R>(id);
  }
  // The scene and the coroutine runner have to advance by the same step, otherwise animations and
  // waits would drift apart.
  void Frame() {
    ui.scene.Update(kFrame);
    core::ZorCoroutineRunner::Tick(kFrame);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Works for views made from TextEffect, which have a "Text" child; the can't-afford mark has
  // none, and Find's result is used unchecked.
  static const std::string& TextOf(const engine::Component& view) {
    return view.GetTransform()
        .Find("Text")
        ->GetGameObject()
        .GetComponent<engine::ui::Text>()
        ->String();
  }
  static bool Visible(const engine::Component& view) {
    return view.GetGameObject().ActiveInHierarchy();
  }

  EngineContent data;
  engine::ui::UITestScene ui;
  engine::Transform* effects = nullptr;
};

// Follows one pool of two through growth and reuse: it is filled ahead, gains a third instance
// when three are out at once, and keeps that instance afterwards.
TEST_F(FloatingTextTest, PoolsAreMadeAheadUnderTheirHolderAndGrowToTheMostAtOnce) {
  auto& pool =
      HealthAddedUIView::Pool::MakeUnder(*effects, Record<HealthAddedUIViewSettings>("Health"));
  const engine::GameObject* holder = &pool.GetGameObject();
  EXPECT_EQ(holder->Name(), "HealthAddedUIViews");
  EXPECT_EQ(holder->GetTransform().Parent(), effects);
  EXPECT_EQ(holder->GetTransform().ChildCount(), 2);
  EXPECT_EQ(pool.IdleCount(), 2u);
  for (int i = 0; i < 2; ++i)
    EXPECT_FALSE(holder->GetTransform().GetChild(i).GetGameObject().ActiveSelf());

  // The first two calls use up the prepared instances, so the third has to make a new one, which
  // becomes child 2 of the holder.
  HealthAddedUIView* first = pool.Create(glm::vec3(100, 200, 0), 5.0f);
  HealthAddedUIView* second = pool.Create(glm::vec3(100, 200, 0), 5.0f);
  HealthAddedUIView* made = pool.Create(glm::vec3(100, 200, 0), 5.0f);
  EXPECT_EQ(pool.IdleCount(), 0u);
  EXPECT_EQ(holder->GetTransform().ChildCount(), 3);
  EXPECT_EQ(&made->GetTransform(), &holder->GetTransform().GetChild(2));
  EXPECT_NE(first, second);

  // 40 frames are about 0.67 s, longer than the half second a health text lasts, so all three are
  // idle again.
  Frames(40);
  EXPECT_EQ(pool.IdleCount(), 3u);
  EXPECT_EQ(holder->GetTransform().ChildCount(), 3);

  // Handed out in the order they became idle: the one idle longest first.
  HealthAddedUIView* early = pool.Create(glm::vec3(0.0f), 1.0f);
  // The ten-frame gap makes early finish before late, which fixes their order in the queue.
  Frames(10);
  HealthAddedUIView* late = pool.Create(glm::vec3(0.0f), 1.0f);
  ASSERT_EQ(pool.IdleCount(), 1u);
  HealthAddedUIView* waiting = nullptr;  // idle since the first three ended
  // The first three ended together, so the one still waiting is worked out by elimination and no
  // order among them is assumed.
  for (HealthAddedUIView* view : {first, second, made}) {
    if (view != early && view != late) waiting = view;
  }
  // After this the idle order is waiting, early, late, and the next three calls must return them
  // in that order.
  Frames(40);
  EXPECT_NE(early, late);
  EXPECT_EQ(pool.Create(glm::vec3(0.0f), 1.0f), waiting);
  EXPECT_EQ(pool.Create(glm::vec3(0.0f), 1.0f), early);
  EXPECT_EQ(pool.Create(glm::vec3(0.0f), 1.0f), late);
}

TEST_F(FloatingTextTest, TwoPoolsOfAKindKeepTheirOwnInstances) {
  auto& one =
      HealthAddedUIView::Pool::MakeUnder(*effects, Record<HealthAddedUIViewSettings>("Health"));
  auto& other =
      HealthAddedUIView::Pool::MakeUnder(*effects, Record<HealthAddedUIViewSettings>("Health"));
  HealthAddedUIView* a = one.Create(glm::vec3(0.0f), 1.0f);
  HealthAddedUIView* b = one.Create(glm::vec3(0.0f), 1.0f);
  // The pool holds two, so this third call makes a new instance.
  HealthAddedUIView* c = one.Create(glm::vec3(0.0f), 1.0f);
  EXPECT_EQ(c->GetTransform().Parent(), &one.GetTransform())
      << "a new instance joins the pool that made it";
  EXPECT_EQ(other.IdleCount(), 2u);
  // All three have ended by now and must return to the pool they came from: 3 idle there, still 2
  // in the other.
  Frames(40);
  EXPECT_EQ(one.IdleCount(), 3u);
  EXPECT_EQ(other.IdleCount(), 2u);
  for (HealthAddedUIView* view :
       {other.Create(glm::vec3(0.0f), 1.0f), other.Create(glm::vec3(0.0f), 1.0f)}) {
    EXPECT_NE(view, a);
    EXPECT_NE(view, b);
    EXPECT_NE(view, c);
  }
}

// The text climbs from y 200 to 230 in 30 frames, so after 15 frames it stands at 215. The depth
// of 7 passed in is dropped to 0.
TEST_F(FloatingTextTest, HealthTextRisesThirtyUnitsInHalfASecondThenHides) {
  auto& pool =
      HealthAddedUIView::Pool::MakeUnder(*effects, Record<HealthAddedUIViewSettings>("Health"));
  HealthAddedUIView& text = *pool.Create(glm::vec3(100, 200, 7), 1500.0f);
  EXPECT_EQ(TextOf(text), "1.5K");
  EXPECT_TRUE(Visible(text));
  EXPECT_EQ(text.GetTransform().Position(), glm::vec3(100, 200, 0));
  Frames(15);
  EXPECT_NEAR(text.GetTransform().Position().x, 100.0f, 1e-3f);
  EXPECT_NEAR(text.GetTransform().Position().y, 215.0f, 1e-3f);
  // last keeps the position from the final visible frame, so the end point can be checked after
  // the text has gone. The limit of 60 frames stops the loop if the text never hides.
  glm::vec3 last{0.0f};
  int frames = 15;
  while (Visible(text) && frames < 60) {
    last = text.GetTransform().Position();
    Frame();
    ++frames;
  }
  EXPECT_FALSE(Visible(text));
  // The hide may land a frame or two away from the exact half second, hence the margin of 2.5
  // frames.
  EXPECT_NEAR(frames * kFrame, 0.5f, 2.5f * kFrame);
  EXPECT_EQ(last, glm::vec3(100, 230, 0));
}

// An instance that is still waiting is hidden but already lent out, so the idle count must be 0;
// otherwise the pool could hand it out a second time. It appears at about 0.33 s and is gone by
// 0.85 s.
TEST_F(FloatingTextTest, DamageTextWaitsHiddenOutOfThePoolForAThirdOfASecond) {
  auto& pool =
      DamageAddedUIView::Pool::MakeUnder(*effects, Record<DamageAddedUIViewSettings>("Damage"));
  DamageAddedUIView& text = *pool.Create(glm::vec3(50, 60, 0), 8.0f);
  EXPECT_FALSE(Visible(text));
  EXPECT_EQ(pool.IdleCount(), 0u);
  Frames(17);  // 0.28 s
  EXPECT_FALSE(Visible(text));
  Frames(3);  // 0.33 s
  EXPECT_TRUE(Visible(text));
  EXPECT_EQ(TextOf(text), "8");
  Frames(25);  // 0.75 s
  EXPECT_TRUE(Visible(text));
  EXPECT_GT(text.GetTransform().Position().y, 80.0f);
  Frames(6);  // 0.85 s
  EXPECT_FALSE(Visible(text));
  EXPECT_EQ(pool.IdleCount(), 1u);
}

TEST_F(FloatingTextTest, ClassChangeShoutsTheNameInCapitals) {
  auto& pool =
      ClassChangeUIView::Pool::MakeUnder(*effects, Record<ClassChangeUIViewSettings>("Class"));
  // No frames pass between the names, so the pool of one has to grow for the later ones. Spaces
  // and digits come through unchanged, and a name already in capitals only gains the exclamation
  // mark.
  for (const auto& [name, shown] :
       std::vector<std::pair<std::string, std::string>>{{"Swordsman", "SWORDSMAN!"},
                                                        {"pikeman", "PIKEMAN!"},
                                                        {"ROGUE", "ROGUE!"},
                                                        {"Sir Lance 2", "SIR LANCE 2!"}}) {
    EXPECT_EQ(TextOf(*pool.Create(glm::vec3(0.0f), name)), shown);
  }
}

TEST_F(FloatingTextTest, TokensFlyFromTheBuildingToTheCounterInTheirOwnTime) {
  auto& pool = EconomyBuildingTokensAddedEffectUIView::Pool::MakeUnder(
      *effects, Record<EconomyBuildingTokensAddedEffectUIViewSettings>("Tokens"));
  // Half way between these points is x (200 + 800) / 2 = 500 and y (400 + 1800) / 2 = 1100, the
  // values expected after 24 frames.
  const glm::vec3 start(200, 400, 5), target(800, 1800, 0);
  auto& text = *pool.Create(start, target, 3);
  EXPECT_EQ(TextOf(text), "+3");
  EXPECT_EQ(text.GetTransform().Position(), start);  // the first placement keeps its depth
  Frames(24);                                        // 0.4 of 0.8 s: half way
  EXPECT_NEAR(text.GetTransform().Position().x, 500.0f, 0.01f);
  EXPECT_NEAR(text.GetTransform().Position().y, 1100.0f, 0.01f);
  EXPECT_EQ(text.GetTransform().Position().z, 0.0f);
  // 47 frames make 0.78 s, just inside the 0.8 s set in the tokens settings; three more make 0.83
  // s.
  Frames(23);
  EXPECT_TRUE(Visible(text));
  Frames(3);
  EXPECT_FALSE(Visible(text));
}

TEST_F(FloatingTextTest, CantAffordPlaysItsFirstClipWithAMarginWhereTheCardIs) {
  auto& pool = CantAffordEffectUIView::Pool::MakeUnder(
      *effects, Record<CantAffordEffectUIViewSettings>("CantAfford"));
  // The first clip lasts 0.4 s and the margin adds 0.1 s. The second clip, 2 s long, must not
  // count.
  EXPECT_FLOAT_EQ(pool.PoolData().animationDuration, 0.5f);
  CantAffordEffectUIView& mark = *pool.Create(glm::vec3(300, 250, 0));
  const engine::Animator& animator =
      *mark.GetTransform().Find("Mark")->GetGameObject().GetComponent<engine::Animator>();
  EXPECT_TRUE(Visible(mark));
  EXPECT_EQ(mark.GetTransform().Position(), glm::vec3(300, 250, 0));
  EXPECT_EQ(animator.CurrentState(), "Animation");
  EXPECT_TRUE(animator.Enabled());
  // 29 frames are 0.48 s, just before the end at 0.5 s; three more reach 0.53 s.
  Frames(29);
  EXPECT_TRUE(Visible(mark));
  Frames(3);
  EXPECT_FALSE(Visible(mark));
  // The animator is switched off when the mark ends, so an idle instance does not keep animating.
  EXPECT_FALSE(animator.Enabled());
  EXPECT_EQ(pool.IdleCount(), 1u);
}

TEST_F(FloatingTextTest, AnEmptyCantAffordPoolHasNoDuration) {
  auto settings = Record<CantAffordEffectUIViewSettings>("CantAfford");
  // Changes the settings for this test only, since the fixture loads its own content for each one.
  settings->SetPoolSize(0);
  auto& pool = CantAffordEffectUIView::Pool::MakeUnder(*effects, settings);
  // With no instance made ahead the duration is 0, without even the 0.1 s margin.
  EXPECT_EQ(pool.PoolData().animationDuration, 0.0f);
  EXPECT_EQ(pool.IdleCount(), 0u);
}

}  // namespace
}  // namespace zor::ui
