/*
 * Checks the rules a building keeps apart from unit hits: when two may merge, what a tier shows
 * and grants, how a cooldown runs, and how a new view starts out. Tests call MakeSetup first,
 * which supplies the tier limit and the parent for the views, then make buildings and step time
 * with world.Frame. Plain buildings serve for merging and tiers, while the economy and switch
 * types appear where their own records or state are needed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Rotation.h"
#include "game/features/buildings/BuildingTestWorld.h"
#include "game/features/buildings/instances/BumperSwitchBuilding.h"
#include "game/features/buildings/instances/EconomyBuilding.h"
#include "game/features/buildings/views/BumperSwitchBuildingView.h"
#include "support/RecordBuilder.h"

namespace zor::buildings {
namespace {

using testing::BuildingTestWorld;
using testing::IsShown;

class BuildingTest : public ::testing::Test {
 protected:
  // Needs MakeSetup to have run, since the parent transform is dereferenced here. Repeated calls
  // with one id give separate buildings of the same record.
  std::shared_ptr<Building> Bought(const std::string& id) {
    return std::make_shared<Building>(world.setup, world.Model(id), *world.buildings, [] {});
  }

  BuildingTestWorld world;
};

// Merging compares records by identity, so a twin with equal name and template is refused, as are
// the building itself and null.
TEST_F(BuildingTest, MergeNeedsTheSameRecordAnotherBuildingAndRoomUnderMaxTier) {
  world.MakeSetup(3);
  auto a = Bought("wall");
  auto b = Bought("wall");
  auto twin = Bought("wall_twin");  // same name and template, another record

  EXPECT_TRUE(a->CanMergeInto(b.get()));
  EXPECT_FALSE(a->CanMergeInto(a.get()));
  EXPECT_FALSE(a->CanMergeInto(twin.get()));
  EXPECT_FALSE(a->CanMergeInto(nullptr));
  EXPECT_TRUE(a->CanMerge(world.Model("wall")));
  EXPECT_FALSE(a->CanMerge(world.Model("wall_twin")));

  // IncreaseTier adds its argument, so b goes from 1 to 1 + 1 = 2, while a stays at tier 1 for the
  // checks below.
  b->IncreaseTier(a->Tier());
  EXPECT_EQ(b->Tier(), 2);
  EXPECT_TRUE(a->CanMergeInto(b.get()));  // 1 + 2 = 3
  b->IncreaseTier(1);
  EXPECT_FALSE(a->CanMergeInto(b.get()));  // 1 + 3 > 3
}

TEST_F(BuildingTest, MaxTierBoundsTheSumNotTheStep) {
  world.MakeSetup(3);
  auto a = Bought("wall");
  auto b = Bought("wall");
  a->IncreaseTier(1);
  b->IncreaseTier(1);
  EXPECT_FALSE(a->CanMergeInto(b.get()));  // 2 + 2 > 3
  // Existing buildings see the new limit at once, because it is read from the shared setup when
  // asked; 2 + 2 now fits in 4.
  world.setup->maxTier = 4;
  EXPECT_TRUE(a->CanMergeInto(b.get()));
}

TEST_F(BuildingTest, ViewShowsOnlyTheTierObjectOfTheTier) {
  world.MakeSetup(3);
  auto wall = Bought("wall");  // two tier objects
  const BuildingView& view = *wall->View();
  EXPECT_TRUE(IsShown(view, "Tiers/T1"));
  EXPECT_FALSE(IsShown(view, "Tiers/T2"));
  wall->IncreaseTier(1);
  EXPECT_FALSE(IsShown(view, "Tiers/T1"));
  EXPECT_TRUE(IsShown(view, "Tiers/T2"));
  // Tier 3 has a bonus row but no tier object of its own, so both objects are hidden.
  wall->IncreaseTier(1);
  EXPECT_FALSE(IsShown(view, "Tiers/T1"));
  EXPECT_FALSE(IsShown(view, "Tiers/T2"));
  EXPECT_EQ(wall->CurrentBuildingTierBonuses().TokensBonus(), 0);
  // The step itself goes past maxTier without complaint; it is the later row lookup that throws.
  wall->IncreaseTier(1);  // tier 4 of a model with three rows
  EXPECT_THROW((void)wall->CurrentBuildingTierBonuses(), std::out_of_range);
}

TEST_F(BuildingTest, NewViewHidesDeleteButtonAndCooldownBarAndHasItsVolumeOff) {
  world.MakeSetup(3);
  auto wall = Bought("wall");
  const BuildingView& view = *wall->View();
  EXPECT_EQ(view.GetTransform().Parent(), world.buildings);
  EXPECT_FALSE(IsShown(view, "Canvas/Delete"));
  EXPECT_FALSE(IsShown(view, "Canvas/Cooldown"));
  // Takes the first component on the Volume object, so the fixture template must keep the volume's
  // component in that place.
  const auto* volume = view.GetTransform().Find("Volume")->GetGameObject().Components()[0].get();
  EXPECT_FALSE(volume->Enabled());
}

TEST_F(BuildingTest, TemplateOfAnotherViewTypeIsRefusedAndLeavesNothingBehind) {
  world.MakeSetup(3);
  RecordBuilder records(world.content);
  // An economy record that points at the wall's template, whose view is not an economy view.
  const auto economyOnAWallTemplate = records.Build<BuildingModel>(
      {{"_prefab", world.Model("wall")->Prefab().name}, {"_type", "ECONOMY"}});
  EXPECT_THROW(EconomyBuilding(world.setup, economyOnAWallTemplate, *world.buildings, [] {}),
               std::runtime_error);
  // The refused view is removed with the other destroyed objects at the end of the frame, so the
  // parent can be counted only after this.
  world.Frame();
  EXPECT_EQ(world.buildings->ChildCount(), 0);
}

// After 0.25 s and 0.5 s the mine has waited 0.75 s of its 1 s and is still inactive. The next
// frame reaches 1 s and the last one leaves room for the timer's end step.
TEST_F(BuildingTest, CooldownCountsTheBarDownAndReactivates) {
  world.MakeSetup(3);
  auto mine = std::make_shared<EconomyBuilding>(world.setup, world.Model("mine"), *world.buildings,
                                                [] {});  // tier 1: 1 s
  const BuildingView& view = *mine->View();
  mine->DeactivateAndCooldown();
  EXPECT_FALSE(mine->IsActive());
  world.Frame(0.25f);
  EXPECT_TRUE(IsShown(view, "Canvas/Cooldown"));
  world.Frame(0.5f);
  EXPECT_FALSE(mine->IsActive());
  world.Frame(0.25f);
  world.Frame(0.25f);
  EXPECT_TRUE(mine->IsActive());
}

TEST_F(BuildingTest, ZeroCooldownNeverShowsTheBarAndEndsOnTheFirstStep) {
  world.MakeSetup(3);
  auto mine =
      std::make_shared<EconomyBuilding>(world.setup, world.Model("mine"), *world.buildings, [] {});
  mine->IncreaseTier(1);  // tier 2: no cooldown
  // Even without a cooldown the building goes inactive first and comes back only when the runner
  // ticks.
  mine->DeactivateAndCooldown();
  EXPECT_FALSE(mine->IsActive());
  world.Frame();
  EXPECT_TRUE(mine->IsActive());
  EXPECT_FALSE(IsShown(*mine->View(), "Canvas/Cooldown"));
}

TEST_F(BuildingTest, CooldownOutlivesTheDestroyedBuilding) {
  world.MakeSetup(3);
  auto mine =
      std::make_shared<EconomyBuilding>(world.setup, world.Model("mine"), *world.buildings, [] {});
  // A weak pointer watches the building without keeping it alive, so after the reset below the
  // running timer is what still holds it.
  std::weak_ptr<Building> watch = mine;
  mine->DeactivateAndCooldown();
  mine->Destroy();
  mine.reset();
  // Frame ticks before it flushes, so the object goes at the end of this call and the later steps
  // run without it.
  world.Frame(0.5f);  // the view is gone; the timer must not touch it
  ASSERT_FALSE(watch.expired());
  world.Frame(0.6f);
  world.Frame(0.1f);  // ends
  world.Frame(0.1f);  // the timer goes back to its pool and lets go
  EXPECT_TRUE(watch.expired());
}

// Off puts the ramp at -30 degrees about y and on at +30. The rotations are compared by the angle
// between them, which tolerates rounding.
TEST_F(BuildingTest, NewSwitchStartsOffWithItsRampNegated) {
  world.MakeSetup(3);
  BumperSwitchBuilding switchBuilding(world.setup, world.Model("switch"), *world.buildings, [] {});
  const engine::Transform* ramp = switchBuilding.View()->GetTransform().Find("Ramp");
  EXPECT_FALSE(switchBuilding.BumperSwitchOn());
  EXPECT_LT(
      engine::AngleBetween(ramp->LocalRotation(), engine::EulerRotation({0.0f, -30.0f, 0.0f})),
      1e-3f);
  switchBuilding.SetBumperSwitchOn(true);
  EXPECT_LT(engine::AngleBetween(ramp->LocalRotation(), engine::EulerRotation({0.0f, 30.0f, 0.0f})),
            1e-3f);
}

}  // namespace
}  // namespace zor::buildings
