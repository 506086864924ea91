#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "framework/core/ISettingsRecord.h"
#include "framework/core/ZorInjectAttribute.h"
#include "game/features/input/MockInputService.h"
#include "game/features/map/Cannon.h"
#include "game/features/map/IMapService.h"
#include "game/features/map/MapService.h"
#include "game/features/map/MapServiceSettings.h"
#include "game/features/map/MockMapService.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitFightPositionsView.h"
#include "game/features/units/UnitService.h"
#include "game/features/units/UnitTestWorld.h"

namespace zor::units::testing {

// The settings record the installer would hand over, holding only what the unit service
// (and the map service, when one is used) needs.
struct TestConfig : zor::core::ISettingsRecord {
  std::shared_ptr<maps::MapServiceSettings> mapServiceSettings;
  std::shared_ptr<UnitServiceSettings> unitServiceSettings;
  void DeclareFields(zor::core::SettingsFields& fields) const override {
    fields.Field("_mapServiceSettings", mapServiceSettings);
    fields.Field("_unitServiceSettings", unitServiceSettings);
  }
};

// A unit service injected with a map service, the fixture arena as its line-up, and a log of
// its events in the order they were raised. With a board name, the real map service loads
// that fixture board (its cannon, door, exit and edge roads); without one, a board-less mock.
// Tests may change `settings` (the injected record) before the match starts.
class UnitServiceWorld : public UnitTestWorld {
 public:
  explicit UnitServiceWorld(const char* board = nullptr, std::uint64_t seed = 7,
                            const char* folder = kFixtures,
                            const char* arenaTemplate = "PFB_FxArena")
      : UnitTestWorld(seed, folder) {
    config.mapServiceSettings = content.Find<maps::MapServiceSettings>("MapServiceSettings");
    config.unitServiceSettings = settings;
    mapService = board != nullptr ? static_cast<maps::IMapService*>(&realMap) : &mockMap;
    zor::core::IZorService* services[] = {&input, mapService, &service};
    zor::core::ZorInjectAttribute::Inject(services, nullptr, config);
    if (board != nullptr) {
      engine::TemplateRef boardTemplate{board, content.FindTemplate(board)};
      realMap.LoadMap(boardTemplate);
    }
    arena = scene.Instantiate(*content.FindTemplate(arenaTemplate))
                .GetComponent<UnitFightPositionsView>();
    service.Init(arena);
    Record();
  }

  void Record() {
    service.OnUnitSpawned() += [this](const auto&) { Log("spawned"); };
    service.OnWaveTimerChanged() += [this](float left) {
      std::ostringstream text;
      text << "timer " << left;
      Log(text.str());
    };
    service.OnWaveEnded() += [this] { Log("waveEnded"); };
    service.OnRoundStarted() += [this] { Log("roundStarted"); };
    service.OnFightStarted() += [this] { Log("fightStarted"); };
    service.OnRoundEnded() += [this](bool won) { Log(won ? "roundEnded won" : "roundEnded lost"); };
    service.OnFightEnded() += [this](bool won) { Log(won ? "fightEnded won" : "fightEnded lost"); };
    service.OnCannonShoot() += [this] { Log("shoot"); };
    service.OnUnitDied() +=
        [this](const auto& unit) { Log(unit->IsYours() ? "died yours" : "died enemy"); };
  }
  void Log(std::string entry) { events.push_back(std::move(entry)); }

  // Runs frames until the condition holds; false when it did not within the limit.
  template <class Condition>
  bool RunUntil(Condition condition, int maxFrames = 60 * 120) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      Frames(1);
    }
    return condition();
  }

  // Entries of the log from `start` that equal one of `names`.
  std::vector<std::string> Filtered(const std::vector<std::string>& names,
                                    std::size_t start = 0) const {
    std::vector<std::string> out;
    for (std::size_t i = start; i < events.size(); ++i) {
      for (const std::string& name : names) {
        if (events[i] == name) out.push_back(events[i]);
      }
    }
    return out;
  }

  TestConfig config;
  input::MockInputService input;
  maps::MapService realMap{scene};
  maps::MockMapService mockMap;
  maps::IMapService* mapService = nullptr;
  UnitService service{scene};
  UnitFightPositionsView* arena = nullptr;
  std::vector<std::string> events;
};

}  // namespace zor::units::testing
