/*
 * Drives units into buildings and checks what a hit does to the unit's course, stats and class,
 * and to the building's animation, tier and cooldown. SetUp wires the unit callbacks and the
 * payout callback into one list, told, so a test can compare what was reported and in which order.
 * A typical test makes a building with Placed, a unit with Unit, joins them with Touch and reads
 * the results straight away. Time stands still unless a test calls world.Frame, so two touches
 * without a frame between them fall in the same instant.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/features/buildings/BuildingTestWorld.h"
#include "game/features/buildings/instances/BumperBuilding.h"
#include "game/features/buildings/instances/BumperSwitchBuilding.h"
#include "game/features/buildings/instances/EconomyBuilding.h"
#include "game/features/buildings/instances/PresetBumperBuilding.h"
#include "game/features/buildings/views/BumperBuildingView.h"
#include "game/features/buildings/views/EconomyBuildingView.h"
#include "game/features/buildings/views/PresetBumperBuildingView.h"
#include "game/features/buildings/views/UnitSpawnerView.h"
#include "game/features/map/SquareCell.h"
#include "game/features/map/SquareCellView.h"
#include "game/features/units/TestUnitSetup.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitViewSettings.h"

namespace zor::buildings {
namespace {

using testing::BuildingTestWorld;
using testing::IsShown;

constexpr glm::vec3 kUp{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kDown{0.0f, 0.0f, -1.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kLeft{-1.0f, 0.0f, 0.0f};

// Whether the machine at `path` plays its reaction state.
bool Reacting(const BuildingView& view, const std::string& path) {
  // The path must name a child that carries an Animator, as both lookups are dereferenced
  // directly.
  const auto* animator =
      view.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Animator>();
  // Both conditions must hold: a switched-off animator does not count as reacting, whatever state
  // it is in.
  return animator->Enabled() && animator->CurrentState() == "Animation";
}

// Units of the fixture kinds, buildings standing on a cell at (2, 0, 3), and what the units
// and the economy callback tell.
class HitBehaviourTest : public ::testing::Test {
 protected:
  // MakeSetup has to run before any Placed call, because Placed dereferences world.buildings,
  // which is null until then.
  void SetUp() override {
    unitSetup->onBumperHit = [this](const auto&) { told.push_back("bumper"); };
    unitSetup->onPresetBumperHit = [this](const auto&) { told.push_back("preset"); };
    unitSetup->onClassChanged = [this](const auto& unit) {
      told.push_back("class " + unit->Name());
    };
    unitSetup->wallHitPauseDuration = 0.25f;
    // Payouts land in the same list as the unit callbacks, as text such as "mine pays 3".
    world.MakeSetup(3, [this](const std::shared_ptr<Building>& building, int tokens) {
      told.push_back(building->Model()->Id() + " pays " + std::to_string(tokens));
    });
    engine::GameObject& cellObject =
        world.scene.Instantiate(*world.content.FindTemplate("PFB_TestCell"));
    // The cell differs from the units' starting point (1, 0, 1) in both x and z, so a test can
    // tell which coordinate an alignment changed.
    cellObject.GetTransform().SetPosition({2.0f, 0.0f, 3.0f});
    cell = std::make_shared<maps::SquareCell>(*cellObject.GetComponent<maps::SquareCellView>());
  }

  // Makes a unit at (1, 0, 1) without rotation. The direction is set afterwards and is what the
  // bumper rows are matched against.
  std::shared_ptr<units::Unit> Unit(const std::string& kind, const glm::vec3& direction) {
    auto unit = units::Unit::Create(unitSetup, world.content.Find<units::UnitModel>(kind),
                                    {1.0f, 0.0f, 1.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), true,
                                    "bar_fill");
    unit->SetDirection(direction);
    return unit;
  }
  template <class B>
  std::shared_ptr<B> Placed(const std::string& id) {
    // The building shares world.setup with the others, so its payouts reach the callback given in
    // SetUp.
    auto building = std::make_shared<B>(world.setup, world.Model(id), *world.buildings, [] {});
    building->SetCell(cell);
    return building;
  }
  // A unit's volume entering the building's volume, as the physics reports it.
  static void Touch(const Building& building, const units::Unit& unit) {
    // Enters through the view, so the link from view to building is exercised too, without a
    // physics step.
    building.View()->OnChildTriggerEnter(unit.View()->GetGameObject());
  }

  BuildingTestWorld world;
  // Built from the world's scene and content, so it must stay declared after world.
  std::shared_ptr<units::UnitSetup> unitSetup =
      units::testing::MakeUnitSetup(world.scene, world.content);
  std::shared_ptr<maps::SquareCell> cell;
  std::vector<std::string> told;
};

// Two effects are kept apart here: turning depends on a matching row, while the bonuses and the
// body animation come with the hit even when no row matches.
TEST_F(HitBehaviourTest, BumperTurnsByTheFirstMatchingRowAndAlwaysAnimatesAndAddsItsBonuses) {
  struct Case {
    glm::vec3 arriving;
    glm::vec3 leaving;
    bool tape;
  };
  // Directions match by squared distance. An x error of 1e-6 gives 1e-12, below the 1e-10 limit,
  // and still turns the unit; an error of 1e-4 gives 1e-8 and does not.
  const std::vector<Case> cases = {
      {kUp, kRight, true},                  // the first of two rows for +z wins
      {{1e-6f, 0.0f, 1.0f}, kRight, true},  // within 1e-10 squared
      {kLeft, kUp, false},
      {kDown, kDown, false},                              // no row: keeps its course
      {{1e-4f, 0.0f, 1.0f}, {1e-4f, 0.0f, 1.0f}, false},  // 1e-8 squared apart: no row
  };
  for (const Case& c : cases) {
    // Labels a failure with one number made from the direction: 10 for +z, -10 for -z and -1 for
    // -x. The two slightly tilted rows come out close to 10.
    SCOPED_TRACE(c.arriving.x + c.arriving.z * 10.0f);
    auto bumper = Placed<BumperBuilding>("bumper_right");  // tier 1: +2 health, +1 damage
    auto unit = Unit("fx_warrior", c.arriving);
    told.clear();
    Touch(*bumper, *unit);
    EXPECT_EQ(unit->Direction(), c.leaving);
    // A unit that keeps its course reports no bumper hit, although its health and damage still
    // grow.
    EXPECT_EQ(told, c.leaving == c.arriving ? std::vector<std::string>{}
                                            : std::vector<std::string>{"bumper"});
    // The warrior starts with 10 health and 2 damage, so tier 1 gives 10 + 2 and 2 + 1.
    EXPECT_FLOAT_EQ(unit->Health(), 12.0f);
    EXPECT_FLOAT_EQ(unit->Damage(), 3.0f);
    EXPECT_TRUE(Reacting(*bumper->View(), "Body"));
    EXPECT_EQ(Reacting(*bumper->View(), "Tape"), c.tape);
    bumper->Destroy();
    unit->Destroy();
    // Destruction is deferred to the end of the frame, so this clears the pair away before the
    // next case.
    world.Frame();
  }
}

// The unit leaves along +x, so x stays 1 while z moves from 1 to the cell's 3. Without this a
// turned unit would travel beside the row of cells.
TEST_F(HitBehaviourTest, TurnedUnitIsAlignedOnTheBumpersCell) {
  auto bumper = Placed<BumperBuilding>("bumper_right");
  auto unit = Unit("fx_warrior", kUp);  // at (1, 0, 1)
  Touch(*bumper, *unit);
  EXPECT_EQ(unit->Position(),
            glm::vec3(1.0f, 0.0f, 3.0f));  // travelling along x: takes the cell's z
}

TEST_F(HitBehaviourTest, BumperBonusesFollowTheTierAndZeroAddsNothing) {
  auto bumper = Placed<BumperBuilding>("bumper_right");
  bumper->IncreaseTier(1);  // +4 health, no damage
  // Going down matches no row, so the unit keeps its course and the same unit can be used for both
  // hits.
  auto unit = Unit("fx_warrior", kDown);
  Touch(*bumper, *unit);
  EXPECT_FLOAT_EQ(unit->Health(), 14.0f);
  EXPECT_FLOAT_EQ(unit->Damage(), 2.0f);
  // IncreaseTier takes a step, not a target: this second step of 1 reaches tier 3.
  bumper->IncreaseTier(1);  // both 0
  Touch(*bumper, *unit);
  EXPECT_FLOAT_EQ(unit->Health(), 14.0f);
  EXPECT_FLOAT_EQ(unit->Damage(), 2.0f);
}

// The toggle comes before the turn. Starting off, the first unit switches it on and goes right,
// the second switches it off and goes left, the third switches it on again and goes right.
TEST_F(HitBehaviourTest, SwitchTogglesBeforeTurningSoUnitsAlternateExceptFromItsOwnDirection) {
  auto switchBuilding = Placed<BumperSwitchBuilding>("switch");
  ASSERT_FALSE(switchBuilding->BumperSwitchOn());
  std::vector<glm::vec3> leaving;
  for (int i = 0; i < 3; ++i) {
    auto unit = Unit("fx_warrior", kUp);
    Touch(*switchBuilding, *unit);
    leaving.push_back(unit->Direction());
    EXPECT_FLOAT_EQ(unit->Health(), 11.0f);  // the switch's own row, not its bumpers'
  }
  EXPECT_EQ(leaving, (std::vector<glm::vec3>{kRight, kLeft, kRight}));  // on: Bumper1, off: Bumper2
  EXPECT_TRUE(switchBuilding->BumperSwitchOn());

  // A unit coming from this direction must leave the state alone, so the switch stays on as the
  // third unit left it.
  auto along = Unit("fx_warrior", kDown);  // the switch's DontSwitchUnitDirection
  Touch(*switchBuilding, *along);
  EXPECT_TRUE(switchBuilding->BumperSwitchOn());
  EXPECT_EQ(along->Direction(), kDown);                     // Bumper1 has no row for -z
  EXPECT_FALSE(Reacting(*switchBuilding->View(), "Body"));  // a switch never animates
}

TEST_F(HitBehaviourTest, PresetBumperTurnsWithItsOwnCallbackAndWithoutAnimation) {
  engine::GameObject& object =
      world.scene.Instantiate(*world.content.FindTemplate("PFB_TestPresetBumper"));
  auto& view = *object.GetComponent<PresetBumperBuildingView>();
  // The model comes from the instantiated view itself, not from a lookup by id as in Placed.
  PresetBumperBuilding preset(world.setup, view.Model(), view);
  preset.SetCell(cell);
  auto unit = Unit("fx_warrior", kUp);
  Touch(preset, *unit);
  EXPECT_EQ(unit->Direction(), kRight);
  // The preset callback fires in place of the ordinary bumper one, so the list holds a single
  // entry.
  EXPECT_EQ(told, std::vector<std::string>{"preset"});
  EXPECT_FLOAT_EQ(unit->Health(), 12.0f);
  EXPECT_FALSE(Reacting(view, "Body"));
}

// The first touch pays and starts the cooldown; the second, 0.5 s later, falls inside it and pays
// nothing.
TEST_F(HitBehaviourTest, EconomyBuildingHitTwiceInItsCooldownPaysOnce) {
  auto mine = Placed<EconomyBuilding>("mine");  // tier 1: 3 tokens, 1 s
  auto& view = static_cast<EconomyBuildingView&>(*mine->View());
  auto unit = Unit("fx_warrior", kUp);
  Touch(*mine, *unit);
  EXPECT_FLOAT_EQ(view.CoinRotationSpeed(), 720.0f);
  world.Frame(0.5f);
  Touch(*mine, *unit);
  EXPECT_EQ(told, std::vector<std::string>{"mine pays 3"});
  // Brings the total to 2 s, well past the 1 s cooldown, so the mine is ready to pay again.
  for (int i = 0; i < 3; ++i) world.Frame(0.5f);
  Touch(*mine, *unit);
  EXPECT_EQ(told, (std::vector<std::string>{"mine pays 3", "mine pays 3"}));
  // An economy building never turned the unit in any of the three touches.
  EXPECT_EQ(unit->Direction(), kUp);
}

TEST_F(HitBehaviourTest, ClassBuildingUpgradesBaseUnitsAndRaisesTiersButSpareUnitsStayItsLot) {
  auto archery = Placed<Building>("archery");  // turns units into fx_archer; cooldown 1 s
  auto warrior = Unit("fx_warrior", kUp);
  Touch(*archery, *warrior);
  EXPECT_EQ(warrior->Class(), units::UnitClass::ARCHER);
  EXPECT_EQ(told, std::vector<std::string>{"class Archer"});
  // The class change adds health to what the unit has and does not replace it.
  EXPECT_FLOAT_EQ(warrior->Health(), 16.0f);  // 10 + the archer's 6
  EXPECT_FALSE(archery->IsActive());
  EXPECT_TRUE(Reacting(*archery->View(), "Body"));
  // Lets 1.5 s pass, enough for the 1 s cooldown to finish before the next units arrive.
  for (int i = 0; i < 3; ++i) world.Frame(0.5f);
  ASSERT_TRUE(archery->IsActive());

  // Already this class and tier, or another advanced class: nothing, and no cooldown.
  for (const char* kind : {"fx_archer", "fx_shield"}) {
    // These units cannot use the archery, and a refused unit must not cost it a cooldown.
    auto unit = Unit(kind, kUp);
    Touch(*archery, *unit);
    EXPECT_EQ(unit->Tier(), 1);
    EXPECT_TRUE(archery->IsActive()) << kind;
  }
  archery->IncreaseTier(1);
  // The class already matches, so the higher tier of the building is what makes this hit count; it
  // also starts a new cooldown.
  Touch(*archery, *warrior);  // an archer of tier 1 meets a tier-2 archery
  EXPECT_EQ(warrior->Tier(), 2);
  EXPECT_FALSE(archery->IsActive());
}

TEST_F(HitBehaviourTest, InactiveClassBuildingIgnoresUnits) {
  auto archery = Placed<Building>("archery");
  // Uses up the archery. No frame runs before the second touch, so the cooldown cannot have ended.
  Touch(*archery, *Unit("fx_warrior", kUp));
  auto second = Unit("fx_warrior", kUp);
  Touch(*archery, *second);
  EXPECT_TRUE(second->IsBase());
}

TEST_F(HitBehaviourTest, PrePlacedBuildingWithoutAModelNeverReacts) {
  engine::GameObject& object =
      world.scene.Instantiate(*world.content.FindTemplate("PFB_TestBumper"));
  // This constructor takes a view but no model. The cell is still set below, so the missing model
  // is what keeps the hit from doing anything.
  BumperBuilding inert(world.setup, *object.GetComponent<BumperBuildingView>());
  inert.SetCell(cell);
  auto unit = Unit("fx_warrior", kUp);
  Touch(inert, *unit);
  EXPECT_EQ(unit->Direction(), kUp);
  EXPECT_FLOAT_EQ(unit->Health(), 10.0f);
  EXPECT_TRUE(told.empty());
  EXPECT_FALSE(Reacting(*inert.View(), "Body"));
}

// A charge is spent per unit: the stone costs nothing, the first unit leaves 1 and the second uses
// up the last and destroys the object.
TEST_F(HitBehaviourTest, SpawnerAddsAUnitPerChargeThenDisappears) {
  std::vector<UnitSpawnerView*> hits;
  engine::GameObject& object =
      world.scene.Instantiate(*world.content.FindTemplate("PFB_TestSpawner"));  // 2 charges
  auto& spawner = *object.GetComponent<UnitSpawnerView>();
  spawner.SetOnHit([&hits](UnitSpawnerView& hit) { hits.push_back(&hit); });
  auto unit = Unit("fx_warrior", kUp);
  engine::GameObject& notAUnit = world.scene.CreateObject("Stone");
  spawner.OnChildTriggerEnter(notAUnit);
  spawner.OnChildTriggerEnter(unit->View()->GetGameObject());
  EXPECT_EQ(spawner.NumberOfUnits(), 1);
  EXPECT_FALSE(object.IsDestroyed());
  spawner.OnChildTriggerEnter(unit->View()->GetGameObject());
  EXPECT_TRUE(object.IsDestroyed());
  // The object is marked destroyed but exists until the scene flushes, so this late call is valid
  // and must add no third hit.
  spawner.OnChildTriggerEnter(unit->View()->GetGameObject());  // nothing left in this frame either
  EXPECT_EQ(hits, (std::vector<UnitSpawnerView*>{&spawner, &spawner}));
}

}  // namespace
}  // namespace zor::buildings
