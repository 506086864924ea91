#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/DataFolder.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UIRenderer.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitService.h"
#include "game/installers/AppInstaller.h"
#include "game/installers/GameSession.h"
#include "game/services/ui/HUDUIService.h"
#include "support/ProcessState.h"

namespace zor::testing {

// A fresh temporary folder holding a copy of the game's own content with an army of
// `unitsPerWave` shot out as fast as the cannon goes, so a wave fills the cannon's queue and
// the board, and a fight the arena (with about as many enemies); it is the game's data folder
// while it lives. Removed with everything in it.
class ArmyFolder {
 public:
  explicit ArmyFolder(int unitsPerWave) : _previousData(engine::DataFolder::Path()) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "battalion-army-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a folder in " + pattern);
    _path = pattern;
    std::filesystem::copy(BATTALION_CONTENT_DIR, Content(),
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path settingsFile = Content() / "settings" / "UnitServiceSettings.json";
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(std::ifstream(settingsFile));
    settings["_unitsPerWave"] = unitsPerWave;
    settings["_spawnTime"] = 0.1;  // the cannon's fastest
    std::ofstream(settingsFile) << settings.dump(2);
    engine::DataFolder::SetPath(_path / "data");
  }
  ~ArmyFolder() {
    engine::DataFolder::SetPath(_previousData);
    std::filesystem::remove_all(_path);
  }
  ArmyFolder(const ArmyFolder&) = delete;
  ArmyFolder& operator=(const ArmyFolder&) = delete;

  [[nodiscard]] std::filesystem::path Content() const { return _path / "content"; }

 private:
  std::filesystem::path _path;
  std::filesystem::path _previousData;
};

// A whole game on the default window's logical screen, a demo match started, and the
// window's drawing of a frame (3D part, then the UI) into a draw list, without a window.
class DrawnGame {
 public:
  static constexpr glm::vec2 kScreen{1080.0f, 1920.0f};

  explicit DrawnGame(const std::filesystem::path& content, std::uint64_t seed = 1)
      : _fresh(), session(content, seed) {
    session.SetScreenSize(kScreen);
    renderer.AddOverlay(
        [this](engine::DrawList& list, glm::vec2) { ui.Draw(session.Scene(), list); });
    session.Step();
    for (core::IZorService* service : session.Installer()->Services()) {
      if (auto* found = dynamic_cast<units::UnitService*>(service)) units = found;
      if (auto* found = dynamic_cast<ui::HUDUIService*>(service)) hud = found;
    }
    hud->HandleStartFightButtonClicked();  // as the start button does
  }

  void Step() { session.Step(); }
  void Draw() {
    renderer.Render(session.Scene(), session.Scene().Context().mainCamera, kScreen, frame);
  }

  // Steps until the fight is on; false if it did not start within the limit.
  // Units in the scene: in the cannon's queue, on the board, in the arena.
  [[nodiscard]] std::size_t UnitsOut() const {
    return units->CannonUnits().size() + units->WaveUnits().size() + units->FightUnits().size() +
           units->EnemyUnits().size();
  }
  // Nobody dies: the fight stays in full swing.
  void MakeFightersTough() {
    for (const auto* side : {&units->FightUnits(), &units->EnemyUnits()}) {
      for (const auto& unit : *side) unit->SetHealth(1e9f);
    }
  }

  // `frame` steps (and draws, if wanted) one frame.
  template <class Frame>
  bool RunUntilFight(Frame&& frame, int maxFrames = 60 * 120) {
    for (int i = 0; i < maxFrames && !units->IsFightActive(); ++i) frame();
    return units->IsFightActive();
  }
  bool RunUntilFight(int maxFrames = 60 * 120) {
    return RunUntilFight([this] { Step(); }, maxFrames);
  }

  // The framework's process-wide lists emptied before the session and after it.
  struct Fresh {
    Fresh() { ResetProcessStateForTests(); }
    ~Fresh() { ResetProcessStateForTests(); }
  } _fresh;
  installers::GameSession session;
  engine::SceneRenderer renderer;
  engine::ui::UIRenderer ui;
  engine::DrawList frame;
  units::UnitService* units = nullptr;
  ui::HUDUIService* hud = nullptr;
};

}  // namespace zor::testing
