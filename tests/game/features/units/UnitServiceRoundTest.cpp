/*
 * Plays rounds of the unit service frame by frame and checks what each phase leaves behind.
 * StartFight queues the wave's units in CannonUnits; once the wave is over they walk in WaveUnits
 * and the enemy army exists; when the fight begins they are in FightUnits, and the end of the
 * round removes both armies and starts the next wave or ends the match. Tests reach a phase with
 * RunUntil, then often set positions and health by hand so that the next frame has one outcome.
 * Settings must be changed before the phase that reads them, and world.events keeps the service's
 * events in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Rotation.h"
#include "game/features/units/UnitServiceWorld.h"

namespace zor::units {
namespace {

using testing::UnitServiceWorld;

// Without a board every unit stands at the origin, which is also the exit, so a wave shorter
// than the cannon's cadence gathers the whole army at once and marches it to the line-up.
class UnitServiceRoundTest : public ::testing::Test {
 protected:
  // A spawn time above the wave's length leaves no room for a second shot. The zero offset puts
  // units exactly on their line-up places, which the position checks rely on.
  void SetUp() override {
    world.settings->_waveDuration = 0.05f;
    world.settings->_spawnTime = 1.0f;
    world.settings->_minMaxFightPositionOffset = {0.0f, 0.0f};
  }

  // Enemy count exactly the army size (r in [-1, 0] is -1 only by an exact draw).
  void EqualArmies() { world.settings->_plusMinusEnemies = {1.0f, -1.0f}; }
  // A spread so far below the army's size that the small armies used with it meet no enemy.
  void NoEnemies() { world.settings->_plusMinusEnemies = {10.0f, -10.0f}; }

  // False when RunUntil gives up first, so callers assert on it before they index FightUnits.
  bool RunToFight() {
    return world.RunUntil([this] { return world.service.IsFightActive(); });
  }

  UnitService& service = world.service;
  UnitServiceWorld world;
};

TEST_F(UnitServiceRoundTest, AnArmyOfBaseUnitsIsRebuiltEveryWaveAtItsLastSize) {
  NoEnemies();
  world.settings->_unitsPerWave = 3;
  int added = 0;  // units added to the army, not the wave's own
  // The event fires for SpawnUnit but not for units the wave makes itself: the count is 0 after
  // StartFight, 4 after four spawns, and still 4 when the next wave has rebuilt all 3 + 4 = 7.
  service.OnUnitAdded() += [&](const auto&) { ++added; };
  service.StartFight();
  EXPECT_EQ(service.NumberOfUnits(), 3);
  EXPECT_EQ(service.CannonUnits().size(), 3u);
  EXPECT_EQ(added, 0);
  for (int i = 0; i < 4; ++i) service.SpawnUnit();  // spawners during the wave
  EXPECT_EQ(service.NumberOfUnits(), 7);
  EXPECT_EQ(added, 4);
  // A round without enemies is won when the fight would begin; the next wave spawns 7.
  ASSERT_TRUE(world.RunUntil([this] { return service.CurrentRound() == 2; }));
  EXPECT_EQ(service.NumberOfUnits(), 7);
  EXPECT_EQ(added, 4);
  // A round won without a fight still costs the enemy one of its five hearts.
  EXPECT_EQ(service.EnemyHearts(), 4);
  for (const auto& unit : service.CannonUnits()) EXPECT_TRUE(unit->IsBase());

  service.Surrender();
  world.settings->_unitsPerWave = 2;
  service.StartFight();
  EXPECT_EQ(service.NumberOfUnits(), 2);  // a finished match leaves no count behind
}

TEST_F(UnitServiceRoundTest, UnitsSpawnedDuringTheWalkOrTheFightOnlyCountForTheNextWave) {
  EqualArmies();
  world.settings->_unitsPerWave = 2;
  service.StartFight();
  ASSERT_TRUE(world.RunUntil([this] { return service.IsWaveOver(); }));
  const auto walking = service.SpawnUnit();
  ASSERT_TRUE(RunToFight());
  const auto fighting = service.SpawnUnit();
  // Two in the fight plus the two late ones: the count grows at once, but the late units join none
  // of this round's lists.
  EXPECT_EQ(service.NumberOfUnits(), 4);
  EXPECT_EQ(service.FightUnits().size(), 2u);
  EXPECT_TRUE(service.CannonUnits().empty() && service.WaveUnits().empty());
  world.Frames(1);
  EXPECT_EQ(walking->View(), nullptr);  // no stray figure left at the origin
  EXPECT_EQ(fighting->View(), nullptr);
}

TEST_F(UnitServiceRoundTest, WaveTimerEventsAndTheEndComeInTheFrameAfterZero) {
  world.settings->_waveDuration = 2.0f;
  service.StartFight();
  ASSERT_EQ(world.events.front(), "fightStarted");
  // The event carries the time left less 0.5, so a wave of 2 s announces 1.5 at its start.
  EXPECT_EQ(world.Filtered({"timer 1.5"}).size(), 1u);
  int frame = 0;
  int zeroFrame = -1;
  // The limit turns a wave that never ends into a failure instead of a hang; 2 s take about 120
  // frames.
  while (!service.IsWaveOver() && frame < 500) {
    world.Frames(1);
    ++frame;
    if (zeroFrame < 0 && service.WaveTimer() <= 0.0f) {
      zeroFrame = frame;
      EXPECT_FALSE(service.IsWaveOver());  // the frame that reaches 0 still runs the wave
    }
  }
  EXPECT_EQ(frame, zeroFrame + 1);
  std::vector<std::string> timers;
  for (const std::string& e : world.events) {
    // Nine characters keep one decimal of a positive time and cut the last event to "timer -0.",
    // whose further digits depend on how the frame times add up.
    if (e.rfind("timer", 0) == 0) timers.push_back(e.substr(0, 9));
  }
  // At the start, then about once a second.
  EXPECT_EQ(timers, (std::vector<std::string>{"timer 1.5", "timer 0.5", "timer -0."}));
}

TEST_F(UnitServiceRoundTest, LineUpSplitsEachLineIntoEqualPartsByGatheringOrder) {
  EqualArmies();
  world.settings->_unitsPerWave = 8;
  service.StartFight();
  // Three archers among eight: class buildings hit queued units.
  for (int i : {1, 4, 6})
    service.CannonUnits()[static_cast<std::size_t>(i)]->UpdateClass(world.Model("fx_archer"));
  // Copied in the first frame after the wave, because WaveUnits is empty once the fight is active
  // and the gathering order would be lost.
  std::vector<std::shared_ptr<Unit>> gathered;
  ASSERT_TRUE(world.RunUntil([&] {
    if (service.IsWaveOver() && gathered.empty()) gathered = service.WaveUnits();
    return service.IsFightActive();
  }));
  ASSERT_EQ(gathered.size(), 8u);
  int archer = 0;
  int other = 0;
  for (const auto& unit : gathered) {
    const bool ranged = unit->IsRanged();
    // Each line counts its own units. The division is by the line's size, not by the last index,
    // so the right end stays free: the third of three archers has t = 2/3 and stands at x = -3 + 4
    // = 1, the fifth of five others at x = 1.8.
    const int index = ranged ? archer++ : other++;
    EXPECT_EQ(unit->FightIndex(), index);
    const float t = static_cast<float>(index) / (ranged ? 3.0f : 5.0f);
    const glm::vec3 expected(-3.0f + 6.0f * t, 0.0f, ranged ? 5.0f : 6.0f);
    EXPECT_TRUE(engine::ApproximatelyEqual(unit->Position(), expected))
        << unit->Position().x << " " << unit->Position().z << " index " << index;
  }
  EXPECT_EQ(archer, 3);
}

TEST_F(UnitServiceRoundTest, EnemyArmySizeFollowsTheArmyWithItsSpreadAndSharesThePower) {
  world.settings->_unitsPerWave = 6;
  std::vector<int> counts;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    // A new seed for each match varies the draw of the army size while keeping every run the same.
    world.random = engine::Random(seed);
    service.StartFight();
    ASSERT_TRUE(world.RunUntil([this] { return service.IsWaveOver(); }));
    const auto& enemies = service.EnemyUnits();
    counts.push_back(static_cast<int>(enemies.size()));
    // Six warriors of 10 health and 2 damage, weights 1 and 3, round 1 factor 0.6.
    const float power = 6.0f * (10.0f + 2.0f * 3.0f) * 0.6f;
    float total = 0.0f;
    for (const auto& enemy : enemies) {
      // The power of 6 * 16 * 0.6 = 57.6 is split evenly, so six enemies get 9.6 each and eight
      // get 7.2.
      const float share = enemy->Health() * 1.0f + enemy->Damage() * 3.0f;
      EXPECT_NEAR(share, power / static_cast<float>(enemies.size()), 1e-3f);
      // Between 30% and 70% of the share goes to health and the rest buys damage at 3 a point: of
      // 9.6, a health of 2.88 leaves 6.72, which is 2.24 damage.
      EXPECT_GE(enemy->Health(), 0.3f * share - 1e-4f);
      EXPECT_LE(enemy->Health(), 0.7f * share + 1e-4f);
      EXPECT_FLOAT_EQ(enemy->MaxHealth(), enemy->Health());
      total += share;
    }
    EXPECT_NEAR(total, power, 1e-3f);
    EXPECT_NEAR(service.EnemyUnitsTotalHealth() + 3.0f * service.EnemyUnitsTotalDamage(), power,
                1e-3f);
    service.Surrender();
  }
  for (int count : counts) {
    EXPECT_GE(count, 6);
    EXPECT_LE(count, 8);
  }
  // These are iterators, not values. Both point to the first element when all counts are equal, so
  // different iterators mean the seeds gave at least two army sizes.
  EXPECT_NE(std::min_element(counts.begin(), counts.end()),
            std::max_element(counts.begin(), counts.end()));
}

// The service's own "Units" object holds every view of both armies, and nothing else.
TEST_F(UnitServiceRoundTest, BothArmiesStandUnderTheServicesUnitsParent) {
  EqualArmies();
  world.settings->_unitsPerWave = 3;
  service.StartFight();
  ASSERT_TRUE(world.RunUntil([this] { return service.IsWaveOver(); }));
  const engine::GameObject* parent = service.UnitsParent();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->Name(), "Units");
  ASSERT_EQ(service.WaveUnits().size(), 3u);
  ASSERT_EQ(service.EnemyUnits().size(), 3u);
  for (const auto* army : {&service.WaveUnits(), &service.EnemyUnits()}) {
    for (const auto& unit : *army) {
      ASSERT_NE(unit->View(), nullptr);
      EXPECT_EQ(unit->View()->GetTransform().Parent(), &parent->GetTransform());
    }
  }
  EXPECT_EQ(parent->GetTransform().ChildCount(), 6);
}

TEST_F(UnitServiceRoundTest, LaterRoundsScaleThePowerByRoundAndPreviousOutcome) {
  world.settings->_unitsPerWave = 2;
  service.StartFight();
  service.SetCurrentRound(3);  // no round has been won yet: the defeat factor applies
  ASSERT_TRUE(world.RunUntil([this] { return service.IsWaveOver(); }));
  // Two warriors of 10 + 2 * 3 = 16 make 32; the round's factor and the defeat factor bring it to
  // 23.04. The round is set before the wave ends because the enemy army is made then.
  const float power = 2.0f * 16.0f * 0.8f * 0.9f;
  EXPECT_NEAR(service.EnemyUnitsTotalHealth() + 3.0f * service.EnemyUnitsTotalDamage(), power,
              1e-3f);
}

TEST_F(UnitServiceRoundTest, EnemiesFaceTheArmyAndSplitTheirLines) {
  EqualArmies();
  // With archers only, both enemies share one line and divide it by two.
  world.settings->_enemyModels = {world.Model("fx_archer")};
  world.settings->_unitsPerWave = 2;
  service.StartFight();
  ASSERT_TRUE(world.RunUntil([this] { return service.IsWaveOver(); }));
  const auto& enemies = service.EnemyUnits();
  ASSERT_EQ(enemies.size(), 2u);
  EXPECT_TRUE(engine::ApproximatelyEqual(enemies[0]->Position(), {-3.0f, 0.0f, 10.0f}));
  EXPECT_TRUE(engine::ApproximatelyEqual(enemies[1]->Position(), {0.0f, 0.0f, 10.0f}));  // t = 0.5
  EXPECT_TRUE(engine::ApproximatelyEqual(enemies[0]->View()->GetTransform().Forward(),
                                         {0.0f, 0.0f, -1.0f}));
}

TEST_F(UnitServiceRoundTest, TheLastEnemyDyingEndsTheRoundAndStartsTheNextWaveInThatFrame) {
  world.settings->_plusMinusEnemies = {1.0f, -2.0f};  // one enemy
  world.settings->_unitsPerWave = 2;
  service.StartFight();
  ASSERT_TRUE(RunToFight());
  ASSERT_EQ(service.EnemyUnits().size(), 1u);
  // Held by value, because the frame under test empties the lists these units come from.
  const auto first = service.FightUnits()[0];
  const auto second = service.FightUnits()[1];
  const auto enemy = service.EnemyUnits()[0];
  // Less than one blow, so the first attacker kills it and the round ends before the second
  // attacker's turn.
  enemy->SetHealth(0.5f);
  for (const auto& unit : {first, second})
    unit->View()->SetPosition(enemy->Position() + glm::vec3(0.5f, 0, 0));
  const std::size_t mark = world.events.size();

  world.Frames(1);
  const std::vector<std::string> after(world.events.begin() + static_cast<std::ptrdiff_t>(mark),
                                       world.events.end());
  ASSERT_GE(after.size(), 4u);
  EXPECT_EQ(after[0], "died enemy");
  EXPECT_EQ(after[1], "roundEnded won");
  // The next wave's first timer event, 0.05 - 0.5, already comes in the frame of the kill.
  EXPECT_EQ(after[2], "timer -0.45");
  EXPECT_EQ(after.back(), "roundStarted");
  EXPECT_EQ(service.CurrentRound(), 2);
  EXPECT_EQ(service.EnemyHearts(), 4);
  EXPECT_FLOAT_EQ(first->AttackTimer(), first->AttackRate());
  EXPECT_EQ(second->AttackTimer(), 0.0f);  // its turn never came
  EXPECT_TRUE(service.FightUnits().empty());
  EXPECT_EQ(first->View(), nullptr);  // survivors are removed with the round
}

TEST_F(UnitServiceRoundTest, AFallenUnitLeavesItsListAtOnceAndTheNextAttackerTakesTheNextTarget) {
  EqualArmies();
  world.settings->_unitsPerWave = 2;
  world.settings->_enemyModels = {world.Model("fx_warrior")};
  service.StartFight();
  ASSERT_TRUE(RunToFight());
  ASSERT_EQ(service.EnemyUnits().size(), 2u);
  const auto weak = service.EnemyUnits()[0];
  const auto tough = service.EnemyUnits()[1];
  weak->SetHealth(0.5f);
  tough->SetHealth(1000.0f);
  // Both enemies stay within reach of the attackers placed below: the squared distance to tough is
  // 0.25 + 0.04 = 0.29, under the warrior's 1. Only list order makes weak the first target.
  tough->View()->SetPosition(weak->Position() + glm::vec3(0, 0, 0.2f));
  for (const auto& unit : service.FightUnits())
    unit->View()->SetPosition(weak->Position() + glm::vec3(0.5f, 0, 0));
  const std::size_t mark = world.events.size();

  world.Frames(1);
  EXPECT_EQ(world.Filtered({"died enemy", "died yours", "roundEnded won"}, mark),
            std::vector<std::string>{"died enemy"});
  EXPECT_EQ(service.EnemyUnits(), std::vector<std::shared_ptr<Unit>>{tough});
  // A blow larger than the health left stops at 0 and does not go negative.
  EXPECT_EQ(weak->Health(), 0.0f);
  EXPECT_LT(tough->Health(), 1000.0f);  // the second attacker's blow
  for (const auto& unit : service.FightUnits())
    EXPECT_FLOAT_EQ(unit->AttackTimer(), unit->AttackRate());
  EXPECT_TRUE(service.IsFightActive());
}

TEST_F(UnitServiceRoundTest, TargetsAreTakenInListOrderNotByNearness) {
  world.settings->_plusMinusEnemies = {0.0f, 0.0f};  // one unit and r in [0, 1]: two enemies
  world.settings->_unitsPerWave = 1;
  world.settings->_enemyModels = {world.Model("fx_warrior")};
  world.settings->_unitModels = {world.Model("fx_warrior")};
  service.StartFight();
  service.CannonUnits()[0]->UpdateClass(world.Model("fx_archer"));
  ASSERT_TRUE(RunToFight());
  ASSERT_EQ(service.EnemyUnits().size(), 2u);
  const auto archer = service.FightUnits()[0];
  const auto firstInList = service.EnemyUnits()[0];
  const auto nearer = service.EnemyUnits()[1];
  archer->View()->SetPosition({0, 0, 0});
  // Both enemies are within the archer's reach. The farther one comes first in the list and is
  // hit, while the nearer one, although down to 1 health, is left alone.
  firstInList->View()->SetPosition({0, 0, 2.5f});
  nearer->View()->SetPosition({0, 0, 1.0f});
  nearer->SetHealth(1.0f);
  const float before = firstInList->Health();
  world.Frames(1);
  EXPECT_LT(firstInList->Health(), before);
  EXPECT_FLOAT_EQ(nearer->Health(), 1.0f);
}

TEST_F(UnitServiceRoundTest, PriestsHealWoundedAlliesAndOtherwiseWalkTowardsTheEnemy) {
  EqualArmies();
  world.settings->_unitsPerWave = 2;
  service.StartFight();
  service.CannonUnits()[1]->UpdateClass(world.Model("fx_priest"));
  ASSERT_TRUE(RunToFight());
  const auto& mine = service.FightUnits();
  // The priest is looked up by class, so the test does not depend on the fight list keeping the
  // queue's order.
  const auto priest = mine[0]->Class() == UnitClass::PRIEST ? mine[0] : mine[1];
  const auto ally = mine[0] == priest ? mine[1] : mine[0];
  // The enemies stand 5 away, so nobody is wounded before the test does it. The ally is locked 1
  // away from the priest while the priest walks.
  for (const auto& enemy : service.EnemyUnits()) enemy->View()->SetPosition({0, 0, 10.0f});
  priest->View()->SetPosition({0, 0, 5.0f});
  ally->View()->SetPosition({1.0f, 0, 5.0f});
  ally->View()->SetRigidbodyPositionLocked(true);

  world.Frames(3);  // nobody wounded: the priest walks towards the enemy (+z)
  EXPECT_GT(priest->Position().z, 5.0f);
  for (const auto& enemy : service.EnemyUnits())
    EXPECT_FLOAT_EQ(enemy->Health(), enemy->MaxHealth());

  ally->SetHealth(ally->MaxHealth() - 5.0f);
  const float wounded = ally->Health();
  world.Frames(1);
  // Healing adds the priest's damage value and stops at the ally's full health.
  EXPECT_FLOAT_EQ(ally->Health(), std::min(wounded + priest->Damage(), ally->MaxHealth()));
}

TEST_F(UnitServiceRoundTest, AFightOfHealersNobodyCanFinishIsLostByThePlayerAtTheTimeLimit) {
  EqualArmies();
  world.settings->_unitsPerWave = 1;
  world.settings->_maxFightDuration = 2.0f;
  world.settings->_enemyModels = {world.Model("fx_priest")};
  service.StartFight();
  service.CannonUnits()[0]->UpdateClass(world.Model("fx_priest"));
  ASSERT_TRUE(RunToFight());
  const auto priest = service.FightUnits()[0];
  const std::size_t start = world.events.size();
  world.Frames(60);  // one second: both priests only look for someone to heal
  EXPECT_TRUE(service.IsFightActive());
  EXPECT_TRUE(world.Filtered({"roundEnded won", "roundEnded lost"}, start).empty());

  // 121 frames of 1/60 s in all, just past the limit of 2 s.
  world.Frames(61);
  EXPECT_EQ(world.Filtered({"roundEnded won", "roundEnded lost"}, start),
            std::vector<std::string>{"roundEnded lost"});
  // The time limit costs the player a heart and leaves the enemy's alone, and the match still
  // moves on to round 2.
  EXPECT_EQ(service.YourHearts(), 4);
  EXPECT_EQ(service.EnemyHearts(), 5);
  EXPECT_EQ(service.CurrentRound(), 2);
  world.Frames(1);
  EXPECT_EQ(priest->View(), nullptr);  // no figure of either side left in the arena
}

TEST_F(UnitServiceRoundTest, TurningInTheFightIsLimitedByTheRotationSpeed) {
  EqualArmies();
  world.settings->_unitsPerWave = 1;
  world.settings->_fightRotationSpeed = 90.0f;
  service.StartFight();
  ASSERT_TRUE(RunToFight());
  const auto unit = service.FightUnits()[0];
  // Half a turn is far more than one step allows, so the limit decides the angle: 90 degrees a
  // second for 0.1 s is 9 degrees.
  unit->View()->SetRotation(engine::EulerRotation({0.0f, 180.0f, 0.0f}));  // facing away
  const glm::quat before = unit->View()->Rotation();
  world.Frames(1, 0.1f);
  EXPECT_NEAR(engine::AngleBetween(before, unit->View()->Rotation()), 9.0f, 1e-2f);
}

TEST_F(UnitServiceRoundTest, FiveWonRoundsEndTheMatchWithTheRoundBeforeTheMatch) {
  EqualArmies();
  world.settings->_unitsPerWave = 2;
  // The power of 32 for two warriors shrinks to about 0.03, so the enemies have next to no health
  // or damage and every round is won.
  for (float& m : world.settings->_roundPowerMultipliers) m = 0.001f;
  service.StartFight();
  ASSERT_TRUE(world.RunUntil([this] {
    return !world.Filtered({"fightEnded won", "fightEnded lost"}).empty();
  }));
  EXPECT_EQ(world.Filtered({"roundEnded won", "roundEnded lost"}),
            std::vector<std::string>(5, "roundEnded won"));
  EXPECT_EQ(world.events.back(), "fightEnded won");
  EXPECT_EQ(world.events[world.events.size() - 2], "roundEnded won");
  EXPECT_EQ(service.EnemyHearts(), 0);
  EXPECT_EQ(service.YourHearts(), 5);
  // The round that ends the match does not advance the number, so it stays at 5 and not 6.
  EXPECT_EQ(service.CurrentRound(), 5);
  EXPECT_EQ(service.NumberOfUnits(), 0);
  const std::size_t count = world.events.size();
  world.Frames(30);  // no longer ticked
  EXPECT_EQ(world.events.size(), count);
}

TEST_F(UnitServiceRoundTest, FiveLostRoundsEndTheMatchLost) {
  EqualArmies();
  world.settings->_unitsPerWave = 2;
  // The same 32 grows to well over a thousand, which two base units cannot beat.
  for (float& m : world.settings->_roundPowerMultipliers) m = 50.0f;
  service.StartFight();
  ASSERT_TRUE(world.RunUntil([this] {
    return !world.Filtered({"fightEnded won", "fightEnded lost"}).empty();
  }));
  EXPECT_EQ(world.Filtered({"roundEnded won", "roundEnded lost"}),
            std::vector<std::string>(5, "roundEnded lost"));
  EXPECT_EQ(world.events.back(), "fightEnded lost");
  EXPECT_EQ(service.YourHearts(), 0);
  EXPECT_EQ(service.EnemyHearts(), 5);
}

TEST_F(UnitServiceRoundTest, GetFirstBaseUnitSeesOnlyTheWalkingArmy) {
  EqualArmies();
  world.settings->_unitsPerWave = 2;
  service.StartFight();
  EXPECT_EQ(service.GetFirstBaseUnit(), nullptr);  // all queued
  ASSERT_TRUE(world.RunUntil([this] { return service.IsWaveOver(); }));
  EXPECT_EQ(service.GetFirstBaseUnit(), service.WaveUnits()[0]);
  ASSERT_TRUE(RunToFight());
  EXPECT_EQ(service.GetFirstBaseUnit(), nullptr);
  EXPECT_EQ(service.FindModelByClass(UnitClass::PRIEST), world.Model("fx_priest"));
  // A class without a model gives null, not the model of another class.
  EXPECT_EQ(service.FindModelByClass(UnitClass::ROGUE), nullptr);
}

// Surrender in every phase: a lost round, then a lost match, nothing left behind, the hearts
// untouched, and the next match starting with a normal wave.
TEST_F(UnitServiceRoundTest, SurrenderInEachPhaseLeavesTheServiceIdle) {
  EqualArmies();
  world.settings->_unitsPerWave = 3;
  // Pairs a label for the trace with the condition that shows the phase is reached. One service
  // runs through all three, so each StartFight also begins from what the surrender before it left.
  const struct {
    const char* phase;
    std::function<bool()> reached;
  } phases[] = {
      {"wave", [] { return true; }},
      {"walk", [this] { return service.IsWaveOver(); }},
      {"fight", [this] { return service.IsFightActive(); }},
  };
  for (const auto& phase : phases) {
    SCOPED_TRACE(phase.phase);
    service.StartFight();
    ASSERT_TRUE(world.RunUntil(phase.reached));
    const std::size_t mark = world.events.size();
    service.Surrender();
    const std::vector<std::string> after(world.events.begin() + static_cast<std::ptrdiff_t>(mark),
                                         world.events.end());
    EXPECT_EQ(after, (std::vector<std::string>{"roundEnded lost", "fightEnded lost"}));
    EXPECT_EQ(service.YourHearts(), 5);
    EXPECT_EQ(service.EnemyHearts(), 5);
    EXPECT_FALSE(service.IsWaveOver());
    EXPECT_FALSE(service.IsFightActive());
    EXPECT_EQ(service.NumberOfUnits(), 0);
    EXPECT_TRUE(service.CannonUnits().empty() && service.WaveUnits().empty() &&
                service.FightUnits().empty() && service.EnemyUnits().empty() &&
                service.CannonUnit() == nullptr);
    // The figures are checked a frame after the surrender, while the lists above must be empty at
    // once.
    world.Frames(1);
    EXPECT_EQ(service.UnitsParent()->GetTransform().ChildCount(), 0);
    const float timer = service.WaveTimer();
    world.Frames(5);
    EXPECT_EQ(service.WaveTimer(), timer);  // not ticked
  }
  service.StartFight();
  EXPECT_EQ(service.CannonUnits().size(), 3u);
  // One frame of 1/60 s is shorter than the wave of 0.05 s, so the wave must still be running with
  // its timer counting down again.
  world.Frames(1);
  EXPECT_FALSE(service.IsWaveOver());
  EXPECT_LT(service.WaveTimer(), world.settings->_waveDuration);
}

}  // namespace
}  // namespace zor::units
