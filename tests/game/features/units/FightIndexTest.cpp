#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "game/features/units/FightIndex.h"
#include "game/features/units/FightSearch.h"
#include "game/features/units/FightSide.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitSetup.h"
#include "support/RecordBuilder.h"

namespace zor::units {
namespace {

using UnitList = std::vector<std::shared_ptr<Unit>>;

// Kinds built in code, without a prefab, so the units have no view and stand where made.
std::vector<std::shared_ptr<UnitModel>> Kinds() {
  struct Kind {
    const char* unitClass;
    float sqrRange;
  } kinds[] = {{"WARRIOR", 1.0f}, {"PIKEMAN", 2.25f}, {"ARCHER", 16.0f},
               {"PRIEST", 6.25f}, {"SHIELD", 0.0f},   {"ROGUE", 0.3f}};
  RecordBuilder records;
  std::vector<std::shared_ptr<UnitModel>> models;
  for (const Kind& kind : kinds) {
    models.push_back(records.Build<UnitModel>({{"_class", kind.unitClass},
                                               {"_name", "kind"},
                                               {"_health", 10.0f},
                                               {"_damage", 1.0f},
                                               {"_attackRate", 1.0f},
                                               {"_sqrRange", kind.sqrRange}}));
  }
  return models;
}

// A side of `count` units in one of several layouts: a dense block, a spread crowd, a lattice
// (equal distances everywhere, so ties), or everybody piled on a few points; some units dead,
// some wounded, a few off the ground.
UnitList LineUp(std::mt19937& random, int count, int layout, float z,
                const std::vector<std::shared_ptr<UnitModel>>& kinds) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  UnitList units;
  for (int i = 0; i < count; ++i) {
    glm::vec3 position;
    switch (layout) {
      case 0:
        position = {unit(random) * 6.0f - 3.0f, 0.0f, z + unit(random) * 2.0f};
        break;
      case 1:
        position = {unit(random) * 40.0f - 20.0f, 0.0f, unit(random) * 40.0f - 20.0f};
        break;
      case 2:
        position = {static_cast<float>(i % 7) * 0.5f, 0.0f, z + static_cast<float>(i / 7) * 0.5f};
        break;
      default:
        position = {static_cast<float>(random() % 3), 0.0f, z + static_cast<float>(random() % 2)};
        break;
    }
    if (random() % 10 == 0) position.y = unit(random);
    auto created = Unit::Create(std::make_shared<UnitSetup>(), kinds[random() % kinds.size()],
                                position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), false, "s");
    const unsigned health = random() % 6;
    if (health == 0) created->SetHealth(random() % 2 == 0 ? 0.0f : -1.0f);
    if (health == 1) created->SetHealth(4.0f);
    units.push_back(created);
  }
  return units;
}

// A side's snapshot with its index, and the list the plain walks search.
struct Searched {
  Searched(const UnitList& from, const std::vector<glm::vec3>& moves) : taken(from), list(from) {
    side.Take(taken);
    index.Build(side, moves);
  }
  Searched(const Searched&) = delete;
  Searched& operator=(const Searched&) = delete;

  const UnitList taken;  // keeps the fallen alive, as the service does
  UnitList list;
  FightSide side;
  FightIndex index;
};

// Every unit of `units` as the snapshot took it asks both searches of both kinds, through the
// index and the plain walk.
void ExpectSameChoices(const Searched& units, const Searched& enemies,
                       const std::vector<glm::vec3>& vectors, int trial) {
  for (int i = 0; i < units.side.Size(); ++i) {
    const Unit& unit = units.side.GetUnit(i);
    for (const bool ownSide : {false, true}) {
      const Searched& options = ownSide ? units : enemies;
      for (const bool canTargetFullHealth : {false, true}) {
        const int expected = FindTarget(unit, options.list, canTargetFullHealth);
        const int found = options.index.FindTarget(unit.Position(), unit.SqrRange(),
                                                   ownSide ? i : -1, canTargetFullHealth);
        ASSERT_EQ(found < 0 ? nullptr : &options.side.GetUnit(found),
                  expected < 0 ? nullptr : options.list[static_cast<std::size_t>(expected)].get())
            << "trial " << trial << " own side " << ownSide << " full health "
            << canTargetFullHealth;
      }
      const glm::vec3 expected = FindMovementPoint(unit.Position(), vectors, options.list);
      ASSERT_EQ(options.index.FindMovementPoint(unit.Position()), expected) << "trial " << trial;
    }
  }
}

TEST(FightIndexTest, AgreesWithThePlainSearchesChoiceForChoice) {
  const auto kinds = Kinds();
  const std::vector<glm::vec3> vectors = {
      {0, 0, 0.5f},  {0.35f, 0, 0.35f},   {0.5f, 0, 0},  {0.35f, 0, -0.35f},
      {0, 0, -0.5f}, {-0.35f, 0, -0.35f}, {-0.5f, 0, 0}, {-0.35f, 0, 0.35f}};
  const std::vector<glm::vec3> lattice = {{0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0, 0.5f}, {0, 0, -0.5f}};
  // More candidates than the search keeps in registers, the origin and a longer reach among them.
  std::vector<glm::vec3> dozen = vectors;
  dozen.insert(dozen.end(), {{0, 0, 0}, {1.2f, 0, 0}, {0, 0, -1.2f}, {0.25f, 0, 0.25f}});
  const std::vector<glm::vec3>* const moveSets[] = {&lattice, &vectors, &dozen, &vectors, &vectors};
  const int sizes[] = {0, 1, 2, 9, 40, 150};
  std::mt19937 random(11);
  for (int trial = 0; trial < 400; ++trial) {
    const int layout = trial % 4;
    const auto& moves = *moveSets[trial % 5];
    Searched yours(LineUp(random, sizes[random() % 6], layout, -3.0f, kinds), moves);
    Searched enemies(LineUp(random, sizes[random() % 6], (layout + trial / 4) % 4, 3.0f, kinds),
                     moves);
    ExpectSameChoices(yours, enemies, moves, trial);
    ExpectSameChoices(enemies, yours, moves, trial);

    // What a turn does after the snapshot: kills (the dead leave their list), wounds and heals,
    // each read back into the snapshot as the fight does.
    for (int i = 0; i < enemies.side.Size(); ++i) {
      Unit& unit = enemies.side.GetUnit(i);
      if (!unit.IsAlive()) continue;  // the fallen never rise
      const unsigned change = random() % 5;
      if (change == 0) unit.SetHealth(0.0f);
      if (change == 1) unit.SetHealth(2.0f);
      if (change == 2) unit.SetHealth(unit.MaxHealth());
      enemies.side.Refresh(i);
    }
    std::erase_if(enemies.list, [&](const std::shared_ptr<Unit>& u) {
      return u->Health() <= 0.0f && random() % 2 == 0;
    });
    ExpectSameChoices(yours, enemies, moves, trial);
    ExpectSameChoices(enemies, yours, moves, trial);
  }
}

TEST(FightIndexTest, EmptyOrAllDeadSidesGiveNoTargetAndTheOrigin) {
  const auto kinds = Kinds();
  const auto seeker = Unit::Create(std::make_shared<UnitSetup>(), kinds[2], {1, 0, 1},
                                   glm::quat(1.0f, 0.0f, 0.0f, 0.0f), true, "s");
  const auto dead = Unit::Create(std::make_shared<UnitSetup>(), kinds[0], {1, 0, 2},
                                 glm::quat(1.0f, 0.0f, 0.0f, 0.0f), false, "s");
  dead->SetHealth(0.0f);
  for (const UnitList& list : {UnitList{}, UnitList{dead}}) {
    const Searched side(list, {{0, 0, 1}});
    EXPECT_EQ(side.index.FindTarget(seeker->Position(), seeker->SqrRange(), -1, true), -1);
    EXPECT_EQ(side.index.FindMovementPoint({1, 0, 1}), glm::vec3(0.0f));
  }
  // Alive when the snapshot was taken, killed since.
  const auto living = Unit::Create(std::make_shared<UnitSetup>(), kinds[0], {1, 0, 2},
                                   glm::quat(1.0f, 0.0f, 0.0f, 0.0f), false, "s");
  Searched side({living}, {{0, 0, 1}});
  EXPECT_EQ(side.index.FindTarget(seeker->Position(), seeker->SqrRange(), -1, true), 0);
  living->SetHealth(0.0f);
  side.side.Refresh(0);
  EXPECT_EQ(side.index.FindTarget(seeker->Position(), seeker->SqrRange(), -1, true), -1);
  EXPECT_EQ(side.index.FindMovementPoint({1, 0, 1}), glm::vec3(0.0f));
}

}  // namespace
}  // namespace zor::units
