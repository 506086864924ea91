/*
 * Checks units and their views against fixture content in a headless scene: class and tier
 * changes, health, speed, wall and bumper hits, and what the view shows. Units made by Spawn share
 * one setup, whose callbacks append a line to a log, so a test can compare both the unit's state
 * and what was reported. Timed effects advance when a test steps the world's frames, 60 to a
 * second, so durations are checked by counting frames. Some tests clear the log after preparing a
 * unit, so that it holds just what the call under test reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "framework/helpers/KMBHelper.h"
#include "framework/ui/SliderUIView.h"
#include "game/features/map/SquareCell.h"
#include "game/features/map/SquareCellView.h"
#include "game/features/units/TestUnitSetup.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitTestWorld.h"
#include "game/features/units/UnitView.h"

namespace zor::units {
namespace {

using testing::UnitTestWorld;

// Records what units tell the shared callbacks, in order.
class UnitTest : public ::testing::Test {
 protected:
  // The amounts are logged through std::to_string, which gives six decimals, so expected entries
  // must be built the same way. The wall pause of 0.25 s is 15 frames.
  void SetUp() override {
    setup->onBumperHit = [this](const auto&) { told.push_back("bumper"); };
    setup->onPresetBumperHit = [this](const auto&) { told.push_back("preset"); };
    setup->onClassChanged = [this](const auto& unit) { told.push_back("class " + unit->Name()); };
    setup->onAddedHealth = [this](const auto&, float v) {
      told.push_back("health " + std::to_string(v));
    };
    setup->onAddedDamage = [this](const auto&, float v) {
      told.push_back("damage " + std::to_string(v));
    };
    setup->onWallHit = [this](const auto&) { told.push_back("wall"); };
    setup->wallHitPauseDuration = 0.25f;
  }

  // Places the unit at the origin with the identity rotation (glm takes w first). The last
  // argument, "s", is the sprite name that the health display test later finds on the bar's fill.
  std::shared_ptr<Unit> Spawn(const std::string& model, bool isYours = true) {
    return Unit::Create(setup, world.Model(model), glm::vec3(0.0f),
                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f), isYours, "s");
  }

  // Must stay declared before setup, whose initializer reads the world's scene and content;
  // members are initialised in declaration order and destroyed in reverse.
  UnitTestWorld world;
  std::shared_ptr<UnitSetup> setup = testing::MakeUnitSetup(world.scene, world.content);
  std::vector<std::string> told;
};

TEST_F(UnitTest, StartsAsItsKindUnderTheUnitsParent) {
  const auto unit = Spawn("fx_warrior");
  ASSERT_NE(unit->View(), nullptr);
  EXPECT_EQ(unit->View()->GetUnit(), unit);
  EXPECT_EQ(unit->View()->GetTransform().Parent(), &setup->parent->GetTransform());
  EXPECT_TRUE(unit->IsBase());
  // These fixture values, 10 health and 2 damage, are what the sums in the later tests start from.
  EXPECT_FLOAT_EQ(unit->Health(), 10.0f);
  EXPECT_FLOAT_EQ(unit->MaxHealth(), 10.0f);
  EXPECT_FLOAT_EQ(unit->Damage(), 2.0f);
  EXPECT_EQ(unit->Tier(), 1);
  EXPECT_TRUE(unit->CanMove());
  EXPECT_EQ(unit->Direction(), glm::vec3(1.0f, 0.0f, 0.0f));
  // Facing +x.
  EXPECT_TRUE(engine::ApproximatelyEqual(unit->View()->GetTransform().Forward(),
                                         glm::vec3(1.0f, 0.0f, 0.0f)));
  EXPECT_FALSE(Spawn("fx_archer")->IsBase());
}

// A turn asked again with the same direction, start and limit reuses its answer: it must be the
// answer the turn would compute, whatever changed in between.
TEST_F(UnitTest, TurnTowardsGivesThePlainTurnWhenAskedAgainOrAfterAChange) {
  // With the parent turned by 30 degrees, the view's world and local rotations differ, so mixing
  // up the two would show.
  setup->parent->GetTransform().SetRotation(engine::EulerRotation({0.0f, 30.0f, 0.0f}));
  const auto unit = Spawn("fx_warrior");
  UnitView& view = *unit->View();
  const glm::vec3 ahead(1.0f, 0.0f, 2.0f);
  const glm::vec3 aside(-3.0f, 0.0f, 0.5f);
  struct Case {
    glm::vec3 direction;
    float maxDegrees;
    bool turnedFromOutside;  // the view is turned by something else first
  };
  // Repeated rows ask the same direction and limit, but the start differs while the view is still
  // turning. A limit of 500 degrees is more than any turn needs, so the view arrives in one call;
  // after that even the start repeats, and the reused answer gets tested.
  const Case cases[] = {
      {ahead, 10.0f, false},
      {ahead, 10.0f, false},
      {ahead, 10.0f, false},
      {ahead, 4.0f, false},
      {ahead, 4.0f, true},
      {aside, 4.0f, false},
      {ahead, 4.0f, false},
      {ahead, 500.0f, false},
      {ahead, 500.0f, false},
      {ahead, 500.0f, true},
      {ahead, 500.0f, false},
      // Facing along it, the view's rotation comes back the same: the same turn again.
      {ahead, 500.0f, false},
      {ahead, 500.0f, false},
      {ahead, 500.0f, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // Changes the start behind the back of any remembered turn, which must then not be reused.
    if (c.turnedFromOutside) view.SetRotation(engine::EulerRotation({0.0f, 200.0f, 0.0f}));
    // Read before the call, since TurnTowards overwrites the rotation that the expected value
    // starts from.
    const glm::quat from = view.Rotation();
    view.TurnTowards(c.direction, c.maxDegrees);
    // The turn is worked out in world space. World rotation is parent times local, so multiplying
    // by the parent's inverse on the left gives the local rotation to compare.
    const glm::quat expected =
        glm::inverse(setup->parent->GetTransform().Rotation()) *
        engine::RotateTowards(from, engine::LookRotation(c.direction), c.maxDegrees);
    // Compared exactly, not approximately, so a reused answer has to match the computed one to the
    // last bit. It stops at the first mismatch because the next turn starts from this result.
    ASSERT_EQ(view.GetTransform().LocalRotation(), expected) << "turn " << i;
  }
  // The last full turns leave it facing along the direction.
  EXPECT_TRUE(engine::ApproximatelyEqual(view.GetTransform().Forward(), glm::normalize(ahead)));
}

// The new kind's values are added to what the unit already has: 10 at the start, 5 from the boost
// and 30 from the shield give 45 health, and 2 + 1 gives 3 damage.
TEST_F(UnitTest, ClassChangeAddsTheNewKindOnTopAndHappensOnce) {
  const auto unit = Spawn("fx_warrior");
  unit->AddHealth(5.0f);
  UnitView* oldView = unit->View();
  told.clear();

  EXPECT_TRUE(unit->UpdateClass(world.Model("fx_shield")));
  EXPECT_EQ(told, std::vector<std::string>{"class Shield"});
  EXPECT_EQ(unit->Class(), UnitClass::SHIELD);
  EXPECT_FLOAT_EQ(unit->Health(), 10.0f + 5.0f + 30.0f);
  EXPECT_FLOAT_EQ(unit->Damage(), 2.0f + 1.0f);
  EXPECT_FLOAT_EQ(unit->MaxHealth(), 10.0f);  // until the fight starts
  EXPECT_NE(unit->View(), oldView);
  // No frame has run since the change, so the old view is marked destroyed within UpdateClass
  // itself.
  EXPECT_TRUE(oldView->GetGameObject().IsDestroyed());
  EXPECT_EQ(unit->View()->GetUnit(), unit);

  // The unit is no longer of a base class, so the second change is refused and adds no health.
  EXPECT_FALSE(unit->UpdateClass(world.Model("fx_archer")));
  EXPECT_EQ(unit->Class(), UnitClass::SHIELD);
  EXPECT_FLOAT_EQ(unit->Health(), 45.0f);
}

TEST_F(UnitTest, TierRisesOnlyForItsOwnKindAndNeverLowers) {
  const auto unit = Spawn("fx_archer");
  // Refused for the kind alone: tier 2 would be a rise from 1.
  EXPECT_FALSE(unit->UpdateTier(world.Model("fx_shield"), 2));
  EXPECT_TRUE(unit->UpdateTier(world.Model("fx_archer"), 3));
  // Asking for the current tier counts as no rise, so it is refused like a lower one.
  EXPECT_FALSE(unit->UpdateTier(world.Model("fx_archer"), 3));
  EXPECT_FALSE(unit->UpdateTier(world.Model("fx_archer"), 2));
  EXPECT_EQ(unit->Tier(), 3);
  engine::GameObject& view = unit->View()->GetGameObject();
  EXPECT_FALSE(view.GetTransform().Find("Tiers/T1")->GetGameObject().ActiveSelf());
  EXPECT_TRUE(view.GetTransform().Find("Tiers/T3")->GetGameObject().ActiveSelf());
}

// 5 + 20 would be 25, so health stops at 10, yet the callback hears 20 and not the 5 actually
// gained.
TEST_F(UnitTest, HealCapsAtMaximumButTellsTheAmountAsked) {
  const auto unit = Spawn("fx_warrior");
  unit->SetHealth(5.0f);
  told.clear();
  unit->Heal(20.0f);
  EXPECT_FLOAT_EQ(unit->Health(), 10.0f);
  EXPECT_EQ(told, std::vector<std::string>{"health " + std::to_string(20.0f)});
}

TEST_F(UnitTest, LethalDamageStopsAtZeroAndRemovesTheViewASecondLater) {
  const auto unit = Spawn("fx_warrior", false);
  // True means the unit survived: 10 - 4 leaves 6. The next hit of 100 would give -94, so health
  // is held at exactly 0 and the result turns false.
  EXPECT_TRUE(unit->TakeDamage(4.0f));
  EXPECT_FALSE(unit->TakeDamage(100.0f));
  EXPECT_EQ(unit->Health(), 0.0f);
  // The result is the only report of the death: the fight acts on it.
  EXPECT_TRUE(told.empty());
  // 50 frames are about 0.83 s, still inside the second; with 20 more it is about 1.17 s, and the
  // unit has let go of its view.
  world.Frames(50);
  EXPECT_NE(unit->View(), nullptr);
  world.Frames(20);
  EXPECT_EQ(unit->View(), nullptr);
}

TEST_F(UnitTest, SpeedBumpEasesBackToOneAndRestartsFromANewValue) {
  const auto unit = Spawn("fx_warrior");
  unit->SetSpeedBumpDuration(0.5f);
  unit->SetSpeedMultiplier(3.0f);
  // A third of the way through the bump's 30 frames, so the multiplier must lie strictly between
  // its start and 1.
  world.Frames(10);
  const float eased = unit->SpeedMultiplier();
  EXPECT_LT(eased, 3.0f);
  EXPECT_GT(eased, 1.0f);
  unit->SetSpeedMultiplier(2.0f);  // the first bump's timer must not keep easing this one
  EXPECT_EQ(unit->SpeedMultiplier(), 2.0f);
  world.Frames(1);
  const float afterOneFrame = unit->SpeedMultiplier();
  EXPECT_GT(afterOneFrame, 1.9f);  // one fresh step from 2, not a continuation
  // Together with the frame above, 41 frames outlast the 30 of the bump. The exact comparison
  // requires the easing to end on 1 itself, not merely near it.
  world.Frames(40);
  EXPECT_EQ(unit->SpeedMultiplier(), 1.0f);
}

TEST_F(UnitTest, OnlyTheFirstWallHitAfterAShotPauses) {
  const auto unit = Spawn("fx_warrior");
  unit->SetShouldPauseWhenHitWall(true);
  unit->HandleWallHit(glm::vec3(-1.0f, 0.0f, 0.0f));
  EXPECT_FALSE(unit->CanMove());
  EXPECT_EQ(told, std::vector<std::string>{"wall"});
  EXPECT_EQ(unit->Direction(), glm::vec3(1.0f, 0.0f, 0.0f));  // turns when the pause ends
  // Two frames more than the 15 of the pause, to leave room for rounding in the summed frame
  // times.
  world.Frames(17);
  EXPECT_TRUE(unit->CanMove());
  EXPECT_EQ(unit->Direction(), glm::vec3(-1.0f, 0.0f, 0.0f));

  // The first hit used up the pause request, so this one turns the unit at once and adds no second
  // "wall" entry.
  unit->HandleWallHit(glm::vec3(0.0f, 0.0f, -1.0f));
  EXPECT_TRUE(unit->CanMove());
  EXPECT_EQ(unit->Direction(), glm::vec3(0.0f, 0.0f, -1.0f));
  EXPECT_EQ(told.size(), 1u);
}

// The boost counts towards the maximum, 10 + 7 = 17, so the unit enters the fight at full health.
TEST_F(UnitTest, FightStartFixesTheMaximumAndCancelsAWallPause) {
  const auto unit = Spawn("fx_warrior");
  unit->AddHealth(7.0f);
  unit->SetShouldPauseWhenHitWall(true);
  unit->HandleWallHit(glm::vec3(-1.0f, 0.0f, 0.0f));
  unit->HandleFightStarted();
  EXPECT_FLOAT_EQ(unit->MaxHealth(), 17.0f);
  EXPECT_TRUE(unit->IsAtFullHealth());
  // Twice the length of the pause: had its timer survived the fight start, it would have let the
  // unit move again by now.
  world.Frames(30);
  EXPECT_FALSE(unit->CanMove());  // the pause's end never runs
}

// The coordinate along the travel direction stays and the one across it snaps to the cell's
// centre. From (0.4, 0.1, 0.7) with the cell at (2, 0, 3), moving along x sets z to 3, and moving
// along z sets x to 2. Height is kept, and the sign of the direction makes no difference.
TEST_F(UnitTest, BumperHitAlignsAcrossTheTravelDirectionOnTheCell) {
  engine::GameObject& cellObject = world.scene.CreateObject("Cell");
  cellObject.GetTransform().SetPosition({2.0f, 0.0f, 3.0f});
  maps::SquareCell cell(cellObject.AddComponent<maps::SquareCellView>());

  struct Case {
    glm::vec3 direction;
    glm::vec3 expected;
  } cases[] = {
      {{1.0f, 0.0f, 0.0f}, {0.4f, 0.1f, 3.0f}},
      {{-1.0f, 0.0f, 0.0f}, {0.4f, 0.1f, 3.0f}},
      {{0.0f, 0.0f, 1.0f}, {2.0f, 0.1f, 0.7f}},
      {{0.0f, 0.0f, -1.0f}, {2.0f, 0.1f, 0.7f}},
  };
  for (const Case& c : cases) {
    const auto unit = Spawn("fx_warrior");
    unit->View()->SetPosition({0.4f, 0.1f, 0.7f});
    told.clear();
    unit->HandleBumperHit(c.direction, cell);
    EXPECT_TRUE(engine::ApproximatelyEqual(unit->Position(), c.expected));
    EXPECT_EQ(unit->Direction(), c.direction);
    EXPECT_EQ(told, std::vector<std::string>{"bumper"});
    unit->HandlePresetBumperHit(c.direction, cell);
    EXPECT_EQ(told.back(), "preset");
  }
}

TEST_F(UnitTest, HealthDisplayStartsHiddenAndFollowsTheUnit) {
  const auto unit = Spawn("fx_warrior");
  engine::Transform& view = unit->View()->GetTransform();
  EXPECT_FALSE(view.Find("Canvas")->GetGameObject().ActiveSelf());
  EXPECT_EQ(view.Find("Canvas/HealthBar/Fill")
                ->GetGameObject()
                .GetComponent<engine::ui::Image>()
                ->Sprite(),
            "s");
  // The order matters: the bar takes its maximum, 10 + 1500 = 1510, at the fight start, so the
  // boost must come before it and the damage after it.
  unit->AddHealth(1500.0f);
  unit->HandleFightStarted();
  unit->TakeDamage(10.0f);
  const auto* bar =
      view.Find("Canvas/HealthBar")->GetGameObject().GetComponent<zor::core::SliderUIView>();
  EXPECT_FLOAT_EQ(bar->MaxValue(), 1510.0f);
  EXPECT_FLOAT_EQ(bar->Value(), 1500.0f);
  EXPECT_EQ(
      view.Find("Canvas/HealthText")->GetGameObject().GetComponent<engine::ui::Text>()->String(),
      zor::core::KMBHelper::Create(1500.0, false));
}

// Scale runs from 0.8 at no health to 1.6 at the limit of 100 and is held there. Halfway, 50 gives
// 0.8 + 0.5 * 0.8 = 1.2.
TEST_F(UnitTest, ViewScalesWithHealthAndFlashesWhite) {
  const auto unit = Spawn("fx_warrior");
  UnitView& view = *unit->View();
  view.UpdateScale(200.0f);  // twice the limit
  EXPECT_FLOAT_EQ(view.GetTransform().LocalScale().x, 1.6f);
  view.UpdateScale(0.0f);
  EXPECT_FLOAT_EQ(view.GetTransform().LocalScale().x, 0.8f);
  view.UpdateScale(50.0f);
  EXPECT_FLOAT_EQ(view.GetTransform().LocalScale().x, 1.2f);

  const auto* body =
      view.GetTransform().Find("Body")->GetGameObject().GetComponent<engine::MeshRenderer>();
  // Has to be read before AddDamage, which turns the body white within the call; ten frames later
  // this colour must be back.
  const glm::vec4 normal = body->GetColor();
  unit->AddDamage(1.0f);
  EXPECT_EQ(body->GetColor(), glm::vec4(1.0f));
  world.Frames(10);
  EXPECT_EQ(body->GetColor(), normal);

  // There are markers for tiers 1 to 3, so a tier beyond them switches all three off instead of
  // leaving an old one on.
  view.UpdateTier(4);
  for (const char* tier : {"Tiers/T1", "Tiers/T2", "Tiers/T3"}) {
    EXPECT_FALSE(view.GetTransform().Find(tier)->GetGameObject().ActiveSelf()) << tier;
  }
}

}  // namespace
}  // namespace zor::units
