#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/ISettingsRecord.h"
#include "framework/core/SettingsFields.h"
#include "framework/core/ZorInjectAttribute.h"
#include "game/features/buildings/MockBuildingService.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/buildings/views/BuildingView.h"
#include "game/features/currency/CurrencyService.h"
#include "game/features/currency/CurrencyServiceSettings.h"
#include "game/features/ui/BuildingCardUIView.h"
#include "game/features/ui/BumperCardUIView.h"
#include "game/features/ui/ClickDownButtonUIView.h"
#include "game/features/ui/HUDUIView.h"
#include "game/features/ui/ScreensWorld.h"
#include "game/features/ui/UnitCardUIView.h"
#include "game/features/ui/effects/CantAffordEffectUIView.h"
#include "game/features/units/MockUnitService.h"
#include "game/features/user/MockUserService.h"
#include "game/services/level/MockLevelService.h"
#include "game/services/ui/HUDUIService.h"
#include "game/services/ui/HUDUIServiceSettings.h"
#include "support/TempDataFolder.h"

namespace zor::ui::testing {

// Offers whatever the test lines up and records what the HUD asks of it.
class FakeBuildingService : public buildings::MockBuildingService {
 public:
  using Model = std::shared_ptr<buildings::BuildingModel>;

  void SpawnMouseBuilding(const Model& model) override { spawned.push_back(model); }
  std::vector<Model> RollBumperModels() override {
    return bumperRolls.at(bumperRoll++ % bumperRolls.size());
  }
  Model RollBuildingModel() override {
    return buildingRolls.at(buildingRoll++ % buildingRolls.size());
  }
  bool CanBeMerged(const Model& model) const override {
    for (const Model& standing : onBoard) {
      if (standing == model) return true;
    }
    return false;
  }

  std::vector<std::vector<Model>> bumperRolls;
  std::vector<Model> buildingRolls;
  std::vector<Model> onBoard;
  std::vector<Model> spawned;
  std::size_t bumperRoll = 0;
  std::size_t buildingRoll = 0;
};

// Counts the units the unit card buys.
class FakeUnitService : public units::MockUnitService {
 public:
  std::shared_ptr<units::Unit> SpawnUnit() override {
    ++spawnedUnits;
    return nullptr;
  }
  int spawnedUnits = 0;
};

// The HUD service on the game's own screens and card settings, with the real currency service
// (its settings and save in a temporary folder) and stand-ins for the rest: the offer's kinds
// are lined up by the test and the building and unit events raised by hand.
class OfferWorld : public ScreensWorld {
 public:
  struct Config : core::ISettingsRecord {
    std::shared_ptr<currency::CurrencyServiceSettings> currency;
    std::shared_ptr<HUDUIServiceSettings> hud;
    void DeclareFields(core::SettingsFields& fields) const override {
      fields.Field("_currencyServiceSettings", currency);
      fields.Field("_hudUIServiceSettings", hud);
    }
  };

  OfferWorld() {
    config.currency = Record<currency::CurrencyServiceSettings>("CurrencyServiceSettings");
    config.hud = Record<HUDUIServiceSettings>("HUDUIServiceSettings");
    bumpers = {Kind("bumper_left"), Kind("bumper_right"), Kind("tape_up")};
    buildings.bumperRolls = {bumpers,
                             {Kind("tape_left"), Kind("tape_right"), Kind("bumper_switch")}};
    buildings.buildingRolls = {Kind("gold_mine"), Kind("forge"), Kind("chapel")};
    core::IZorService* services[] = {&users, &currency, &units, &buildings, &levels, &hud};
    core::ZorInjectAttribute::Inject(services, ui.camera, config);
    currency.Run();
  }

  std::shared_ptr<buildings::BuildingModel> Kind(const std::string& id) const {
    return Record<buildings::BuildingModel>(id);
  }

  // A match begins as the unit service starts it: tokens reset, prices reset, then the offer.
  void StartMatch() {
    units.OnFightStarted().Invoke();
    hud.RollBuildingCard();
    hud.RollBumperCards();
    fight().Show();
  }

  FightUIView& fight() const { return *hud.GetFightUIView(); }
  // The can't-afford marks the HUD's pool holds ready.
  std::size_t IdleCantAffordMarks() const {
    const engine::GameObject* holder = ui.scene.Find("UIEffects/CantAffordEffectUIViews");
    EXPECT_NE(holder, nullptr);
    const auto* pool =
        holder != nullptr ? holder->GetComponent<CantAffordEffectUIView::Pool>() : nullptr;
    return pool != nullptr ? pool->IdleCount() : 0;
  }
  BuildingCardUIView& BuildingCard() const {
    return Card<BuildingCardUIView>("Bottom/Offer/BuildingSlot/Card");
  }
  UnitCardUIView& UnitCard() const { return Card<UnitCardUIView>("Bottom/Offer/UnitSlot/Card"); }
  BumperCardUIView& BumperCard(int i) const {
    return Card<BumperCardUIView>("Bottom/Offer/BumperSlot" + std::to_string(i + 1) + "/Card");
  }

  // A press beginning on the card, as the event system delivers it.
  void Press(CardUIView& card) const {
    Part<ClickDownButtonUIView>(card, "Body").OnPointerDown({});
  }
  // The building service placed the building the pointer carried.
  void Place(const std::shared_ptr<buildings::BuildingModel>& model) {
    buildings.OnBuilt().Invoke(Built(model));
  }
  void Merge(const std::shared_ptr<buildings::BuildingModel>& model, bool wasBuilt) {
    buildings.OnMerged().Invoke(Built(model), wasBuilt);
  }
  std::shared_ptr<buildings::Building> Built(
      const std::shared_ptr<buildings::BuildingModel>& model) {
    auto& view = ui.scene.CreateObject(model->Id()).AddComponent<buildings::BuildingView>();
    return std::make_shared<buildings::Building>(std::make_shared<buildings::BuildingSetup>(),
                                                 model, view);
  }
  static std::string PriceText(const CardUIView& card) {
    return card.GetTransform()
        .Find("Body/Price/Value")
        ->GetGameObject()
        .GetComponent<engine::ui::Text>()
        ->String();
  }

  TempDataFolder data;
  Config config;
  user::MockUserService users;
  currency::CurrencyService currency;
  FakeUnitService units;
  FakeBuildingService buildings;
  level::MockLevelService levels;
  HUDUIService hud{ui.scene};
  std::vector<std::shared_ptr<buildings::BuildingModel>> bumpers;

 private:
  template <class T>
  T& Card(const std::string& path) const {
    return Part<T>(fight(), path);
  }
};

}  // namespace zor::ui::testing
