#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Rotation.h"
#include "game/features/map/Cannon.h"
#include "game/features/units/UnitServiceWorld.h"

namespace zor::units {
namespace {

using testing::UnitServiceWorld;

// The fixture board: the cannon at (0, 0, -1.5) fires +z from (0, 0, -1); its queue runs +x
// from (1, 0, -1.5) for three steps, then turns down -z. A road across the top sends units
// +x, one down the right side sends them -z to the destination beside the queue.
class UnitServiceWaveTest : public ::testing::Test {
 protected:
  int Shots() const { return static_cast<int>(world.Filtered({"shoot"}).size()); }

  UnitServiceWorld world{"MAP_Loop"};
  UnitService& service = world.service;
};

TEST_F(UnitServiceWaveTest, SpawnedUnitsStandOnTheirQueuePlacesFacingTheQueuesWay) {
  world.settings->_unitsPerWave = 6;
  service.StartFight();
  const glm::vec3 places[] = {{1, 0, -1.5f}, {2, 0, -1.5f}, {3, 0, -1.5f},
                              {4, 0, -1.5f}, {4, 0, -2.5f}, {4, 0, -3.5f}};
  ASSERT_EQ(service.CannonUnits().size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_TRUE(engine::ApproximatelyEqual(service.CannonUnits()[i]->Position(), places[i])) << i;
    EXPECT_FALSE(service.CannonUnits()[i]->QueuePositionReached());  // found there by the next step
  }
  const auto queue = service.CannonUnits();
  world.Frames(1);
  EXPECT_EQ(Shots(), 1);  // the front stood on its place at once
  for (std::size_t i = 1; i < 6; ++i) {
    const glm::vec3 facing = i <= 3 ? glm::vec3(0, 270, 0) : glm::vec3(0, 0, 0);
    EXPECT_NEAR(engine::AngleBetween(queue[i]->View()->Rotation(), engine::EulerRotation(facing)),
                0.0f, 1e-3f)
        << i;
  }
}

TEST_F(UnitServiceWaveTest, TheCannonWaitsForItsFrontUnitToStandOnItsPlace) {
  world.settings->_unitsPerWave = 3;
  world.settings->_spawnTime = 0.06f;  // just above the shot delay: the cadence is not what waits
  service.StartFight();
  world.Frames(1);
  ASSERT_EQ(Shots(), 1);
  world.Frames(5);  // the shot leaves; the queue moves up one place
  const auto front = service.CannonUnits().front();
  ASSERT_FALSE(front->QueuePositionReached());
  int frames = 0;
  while (!front->QueuePositionReached() && frames < 120) {
    EXPECT_EQ(Shots(), 1) << "shot before the front unit stood on its place";
    world.Frames(1);
    ++frames;
  }
  EXPECT_GT(frames, 5);  // a whole place at walking speed
  // It shoots in the very step that finds the front unit on its place.
  EXPECT_EQ(Shots(), 2);
  EXPECT_EQ(service.CannonUnit(), front);
}

TEST_F(UnitServiceWaveTest, AShotUnitStartsAtTheFirePointHeadingUpTheBoard) {
  world.settings->_unitsPerWave = 2;
  service.StartFight();
  world.Frames(1);
  const auto shot = service.CannonUnit();
  ASSERT_NE(shot, nullptr);
  ASSERT_TRUE(world.RunUntil([&] { return service.CannonUnit() == nullptr; }, 30));
  ASSERT_EQ(service.WaveUnits().size(), 1u);
  EXPECT_EQ(service.WaveUnits()[0], shot);
  EXPECT_EQ(shot->Direction(), glm::vec3(0, 0, 1));
  EXPECT_TRUE(shot->ShouldPauseWhenHitWall());
  EXPECT_NEAR(shot->Position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(shot->Position().z, -1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(shot->SpeedMultiplier(), 2.5f);
  EXPECT_TRUE(
      engine::ApproximatelyEqual(service.CannonUnits()[0]->TargetPosition(), {1, 0, -1.5f}));
}

TEST_F(UnitServiceWaveTest, UnitsRollRoundTheEdgeRoadsBackIntoTheQueue) {
  world.settings->_unitsPerWave = 2;
  world.settings->_waveDuration = 30.0f;
  service.StartFight();
  std::vector<std::string> walls;
  const auto first = service.CannonUnits().front();
  service.OnWallHit() += [&](const auto& unit) {
    if (unit == first) walls.push_back("wall");
  };
  ASSERT_TRUE(world.RunUntil(
      [&] { return service.CannonUnit() == nullptr && !service.WaveUnits().empty(); }, 30));
  // Up the board, a pause at the top road, right along it, down the right road, into the queue.
  ASSERT_TRUE(world.RunUntil([&] { return !first->CanMove(); }, 120));
  EXPECT_GT(first->Position().z, 2.0f);
  EXPECT_EQ(walls.size(), 1u);
  ASSERT_TRUE(world.RunUntil([&] { return first->Direction() == glm::vec3(0, 0, -1); }, 240));
  ASSERT_TRUE(world.RunUntil(
      [&] {
        return std::find(service.CannonUnits().begin(), service.CannonUnits().end(), first) !=
               service.CannonUnits().end();
      },
      240));
  EXPECT_EQ(walls.size(), 1u);  // the second road turned it without a pause
  ASSERT_TRUE(world.RunUntil([&] { return Shots() >= 6; }, 60 * 20));
  EXPECT_EQ(world.errors, std::vector<std::string>{});
  EXPECT_EQ(service.NumberOfUnits(), 2);
}

TEST_F(UnitServiceWaveTest, SlowMotionSlowsTheBoardButNotTheQueue) {
  world.settings->_unitsPerWave = 3;
  service.StartFight();
  ASSERT_TRUE(world.RunUntil(
      [&] { return service.CannonUnit() == nullptr && !service.WaveUnits().empty(); }, 30));
  const auto rolling = service.WaveUnits()[0];
  const auto walking = service.CannonUnits()[0];
  service.SetIsSlowMotionOn(true);
  const glm::vec3 rollFrom = rolling->Position();
  const glm::vec3 walkFrom = walking->Position();
  const float rollSpeed = rolling->Speed();
  world.Frames(1);
  EXPECT_NEAR(glm::length(rolling->Position() - rollFrom), rollSpeed * 0.3f / 60.0f, 2e-3f);
  EXPECT_NEAR(glm::length(walking->Position() - walkFrom), 4.0f / 60.0f, 1e-4f);
}

TEST_F(UnitServiceWaveTest, TheUnitInFlightAtTheWaveEndJoinsTheArmyAndItsShotNeverLeaves) {
  world.settings->_unitsPerWave = 3;
  world.settings->_waveDuration = 0.02f;  // ends while the first shot is pending
  service.StartFight();
  world.Frames(1);
  const auto inFlight = service.CannonUnit();
  ASSERT_NE(inFlight, nullptr);
  const glm::vec3 standing = inFlight->Position();
  ASSERT_TRUE(world.RunUntil([&] { return service.IsWaveOver(); }, 10));
  EXPECT_EQ(service.CannonUnit(), nullptr);
  ASSERT_EQ(service.WaveUnits().size(), 3u);
  EXPECT_EQ(service.WaveUnits().back(), inFlight);
  EXPECT_TRUE(service.CannonUnits().empty());
  EXPECT_EQ(world.mapService->WallDoorAnimator()->CurrentState(), "Open");
  world.Frames(10);  // past the cannon's shot moment
  EXPECT_GT(glm::length(inFlight->Position() - standing), 0.1f);
  EXPECT_FALSE(
      engine::ApproximatelyEqual(inFlight->Position(), world.mapService->Cannon()->FirePosition()));
  EXPECT_EQ(inFlight->Direction(), glm::vec3(1, 0, 0));  // never fired
  ASSERT_TRUE(world.RunUntil([&] { return service.IsFightActive(); }));
  EXPECT_EQ(world.mapService->WallDoorAnimator()->CurrentState(), "Close");
}

// The game's own board: every unit shot during a whole wave comes back round the edge roads
// (none is lost or wanders off), and the army then lines up in the arena beyond the wall.
TEST(UnitServiceBoardTest, TheGamesBoardBringsEveryUnitBackToTheCannon) {
  UnitServiceWorld world("MAP_Board1", 3, BATTALION_CONTENT_DIR, "PFB_Arena");
  UnitService& service = world.service;
  int shots = 0;
  service.OnCannonShoot() += [&] { ++shots; };
  service.StartFight();
  const int army = service.NumberOfUnits();
  float farthest = 0.0f;
  ASSERT_TRUE(world.RunUntil([&] {
    const std::size_t held =
        service.CannonUnits().size() + service.WaveUnits().size() + (service.CannonUnit() ? 1 : 0);
    EXPECT_EQ(static_cast<int>(held), army);
    for (const auto& unit : service.WaveUnits())
      farthest = std::max(farthest, glm::length(unit->Position()));
    return service.IsWaveOver();
  }));
  EXPECT_GT(shots, 3 * army) << "units came back and were shot again";
  EXPECT_LT(farthest, 10.0f);
  ASSERT_TRUE(
      world.RunUntil([&] { return service.IsFightActive() || service.CurrentRound() == 2; }));
  EXPECT_EQ(world.errors, std::vector<std::string>{});
}

// A whole match, driven only through StartFight and frames.
std::vector<std::string> PlayMatch(std::uint64_t seed, int* rounds) {
  UnitServiceWorld world("MAP_Loop", seed);
  world.settings->_waveDuration = 6.0f;
  int shots = 0;
  int requeued = 0;
  world.service.OnCannonShoot() += [&] { ++shots; };
  world.service.OnRoundStarted() += [&] { shots = 0; };
  world.service.OnWaveEnded() += [&] {
    requeued += shots > world.service.NumberOfUnits() ? 1 : 0;
    std::ostringstream text;
    text << "wave " << world.service.WaveUnits().size() << " vs "
         << world.service.EnemyUnits().size();
    world.Log(text.str());
  };
  world.service.StartFight();
  const bool ended = world.RunUntil(
      [&] {
        return !world.Filtered({"fightEnded won", "fightEnded lost"}).empty();
      },
      60 * 60 * 5);
  EXPECT_TRUE(ended);
  EXPECT_EQ(world.errors, std::vector<std::string>{});
  *rounds = world.service.CurrentRound();
  EXPECT_EQ(requeued, *rounds) << "every wave shoots units that came back round the roads";
  // Round ends, in order, then the match end last of all.
  const auto ends =
      world.Filtered({"roundEnded won", "roundEnded lost", "fightEnded won", "fightEnded lost"});
  EXPECT_EQ(static_cast<int>(ends.size()), *rounds + 1);
  EXPECT_EQ(world.events.back().rfind("fightEnded", 0), 0u);
  const bool won = world.events.back() == "fightEnded won";
  EXPECT_EQ(ends[ends.size() - 2], won ? "roundEnded won" : "roundEnded lost");
  EXPECT_EQ(std::count(ends.begin(), ends.end(), won ? "roundEnded won" : "roundEnded lost"), 5);
  EXPECT_EQ(won ? world.service.EnemyHearts() : world.service.YourHearts(), 0);
  // Real fights: both sides lost units.
  EXPECT_FALSE(world.Filtered({"died enemy"}).empty());
  EXPECT_FALSE(world.Filtered({"died yours"}).empty());
  // Each round: its wave starts, ends, and the fight decides it.
  EXPECT_EQ(static_cast<int>(world.Filtered({"roundStarted"}).size()), *rounds);
  EXPECT_EQ(static_cast<int>(world.Filtered({"waveEnded"}).size()), *rounds);
  return world.events;
}

TEST(UnitServiceMatchTest, AWholeMatchRunsHeadlessAndASeedRepeatsIt) {
  int rounds = 0;
  const std::vector<std::string> first = PlayMatch(11, &rounds);
  EXPECT_GE(rounds, 5);
  EXPECT_LE(rounds, 9);
  int roundsAgain = 0;
  EXPECT_EQ(PlayMatch(11, &roundsAgain), first);
  EXPECT_EQ(roundsAgain, rounds);
}

}  // namespace
}  // namespace zor::units
