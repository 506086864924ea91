/*
 * Checks the choices a fight makes for one unit: whom it targets, which way it steps, how its
 * damage is scaled and how long a step may be. Units are built from fixture models in a test
 * world, and the search functions are called on hand-made lists, so no frame is run. A target
 * comes back as an index into the list given, with -1 for none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/features/units/Fight.h"
#include "game/features/units/FightSearch.h"
#include "game/features/units/TestUnitSetup.h"
#include "game/features/units/UnitMovement.h"
#include "game/features/units/UnitTestWorld.h"

namespace zor::units {
namespace {

using testing::UnitTestWorld;

class FightSearchTest : public ::testing::Test {
 protected:
  std::shared_ptr<Unit> At(const char* model, glm::vec3 position) {
    return Unit::Create(setup, world.Model(model), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                        false, "s");
  }

  // world must come before setup, whose initialiser reads world.scene and world.content; members
  // are built in the order declared.
  UnitTestWorld world;
  std::shared_ptr<const UnitSetup> setup = testing::MakeUnitSetup(world.scene, world.content);
};

TEST_F(FightSearchTest, TargetIsTheFirstQualifyingUnitInListOrder) {
  // fx_warrior reaches a squared distance of 1.
  const auto seeker = At("fx_warrior", {0, 0, 0});
  const auto far = At("fx_warrior", {1, 0, 0});      // exactly at the edge of the reach
  const auto near = At("fx_warrior", {0.2f, 0, 0});  // nearer, later in the list
  const auto outOfReach = At("fx_warrior", {1.01f, 0, 0});
  const auto dead = At("fx_warrior", {0.1f, 0, 0});
  dead->SetHealth(0.0f);

  // far wins at index 1 although near is closer. In the next call near is at 2 because the seeker
  // and the dead unit before it are skipped.
  EXPECT_EQ(FindTarget(*seeker, {outOfReach, far, near}, true), 1);
  EXPECT_EQ(FindTarget(*seeker, {seeker, dead, near, far}, true), 2);
  EXPECT_EQ(FindTarget(*seeker, {outOfReach, dead, seeker}, true), -1);
  EXPECT_EQ(FindTarget(*seeker, {}, true), -1);
}

TEST_F(FightSearchTest, HealersOnlyFindWoundedOthers) {
  const auto priest = At("fx_priest", {0, 0, 0});
  const auto healthy = At("fx_warrior", {0.5f, 0, 0});
  const auto wounded = At("fx_warrior", {1.5f, 0, 0});
  wounded->SetHealth(3.0f);
  priest->SetHealth(1.0f);  // wounded itself, but never its own target

  // With false only a wounded unit counts, so the healthy one in front is passed over; with true
  // it is taken.
  EXPECT_EQ(FindTarget(*priest, {priest, healthy, wounded}, false), 2);
  EXPECT_EQ(FindTarget(*priest, {priest, healthy}, false), -1);
  EXPECT_EQ(FindTarget(*priest, {priest, healthy}, true), 1);
}

TEST_F(FightSearchTest, MovementPicksTheCandidateNearestAnyLivingEnemyEarlierOnTies) {
  const std::vector<glm::vec3> vectors = {{0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, -1}};
  const auto left = At("fx_warrior", {-5, 0, 0});
  const auto right = At("fx_warrior", {5, 0, 0});
  const auto deadNearby = At("fx_warrior", {0, 0, -1.5f});
  deadNearby->SetHealth(0.0f);

  // Counting the dead unit would pick (0, 0, -1), only 0.5 away from it; left is 4 away from the
  // point chosen.
  EXPECT_EQ(FindMovementPoint({0, 0, 0}, vectors, {left, deadNearby}), glm::vec3(-1, 0, 0));
  // Both sides equally near: the earlier candidate (+x) wins.
  EXPECT_EQ(FindMovementPoint({0, 0, 0}, vectors, {left, right}), glm::vec3(1, 0, 0));
  // No living enemy, or no candidate, gives the zero vector.
  EXPECT_EQ(FindMovementPoint({2, 0, 2}, vectors, {deadNearby}), glm::vec3(0.0f));
  EXPECT_EQ(FindMovementPoint({2, 0, 2}, {}, {left}), glm::vec3(0.0f));
}

TEST_F(FightSearchTest, DamageFactorIsTheFirstEntryForTheTargetsClass) {
  // fx_archer lists 1.5 then 0.5 against SHIELD.
  const auto archer = At("fx_archer", {0, 0, 0});
  EXPECT_FLOAT_EQ(Fight::DamageMultiplier(*archer, *At("fx_shield", {1, 0, 0})), 1.5f);
  EXPECT_FLOAT_EQ(Fight::DamageMultiplier(*archer, *At("fx_warrior", {1, 0, 0})), 1.0f);
  // The target's own table plays no part.
  EXPECT_FLOAT_EQ(Fight::DamageMultiplier(*At("fx_shield", {1, 0, 0}), *archer), 1.0f);
}

TEST(StepLimitTest, LongStepsAreCutToTheSettingsLength) {
  // A step of up to 0.5 is kept whole and a longer one is cut to 0.25, so 0.4 stays 0.4 while
  // (0.3, 0, 0.45), about 0.54 long, becomes 0.25.
  struct Case {
    glm::vec3 step;
    float expectedLength;
  } cases[] = {
      {{0.4f, 0, 0}, 0.4f}, {{0.6f, 0, 0}, 0.25f}, {{0.3f, 0, 0.45f}, 0.25f}, {{0, 0, 0.5f}, 0.5f}};
  for (const Case& c : cases) {
    const glm::vec3 limited = LimitStep(c.step, 0.25f);
    EXPECT_NEAR(glm::length(limited), c.expectedLength, 1e-6f) << c.step.x << " " << c.step.z;
    EXPECT_NEAR(glm::dot(glm::normalize(limited), glm::normalize(c.step)), 1.0f, 1e-6f);
  }
  EXPECT_EQ(UnitVector(glm::vec3(1e-6f, 0, 0)), glm::vec3(0.0f));
}

}  // namespace
}  // namespace zor::units
