#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIDump.h"
#include "engine/ui/UIElementCollector.h"
#include "game/features/buildings/IBuildingService.h"
#include "game/features/currency/ICurrencyService.h"
#include "game/features/map/IMapService.h"
#include "game/features/map/SquareCell.h"
#include "game/features/map/SquareCellView.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/HUDUIView.h"
#include "game/features/units/IUnitService.h"
#include "game/features/user/IUserService.h"
#include "game/installers/AppInstaller.h"
#include "game/installers/GameSession.h"
#include "game/services/ui/HUDUIService.h"
#include "support/ProcessState.h"
#include "support/TempDataFolder.h"

namespace zor::ui {

inline constexpr int kMaxFrames = 60 * 60 * 15;

// The whole game on its own content, played only through the pointer as a player would:
// every press and drag goes through the event system, the input service and the board.
class MatchDriver {
 public:
  explicit MatchDriver(std::uint64_t seed) : session(BATTALION_CONTENT_DIR, seed) {
    Frame();
    for (core::IZorService* service : session.Installer()->Services()) {
      if (auto* found = dynamic_cast<HUDUIService*>(service)) hud = found;
      if (auto* found = dynamic_cast<units::IUnitService*>(service)) units = found;
      if (auto* found = dynamic_cast<currency::ICurrencyService*>(service)) currency = found;
      if (auto* found = dynamic_cast<buildings::IBuildingService*>(service)) buildings = found;
      if (auto* found = dynamic_cast<maps::IMapService*>(service)) map = found;
      if (auto* found = dynamic_cast<user::IUserService*>(service)) users = found;
    }
  }

  template <class Feed>
  void Frame(Feed&& feed) {
    session.Input().BeginFrame();
    feed(session.Input());
    session.Step();
  }
  void Frame() {
    Frame([](engine::Input&) {});
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  template <class Condition>
  bool RunUntil(Condition condition) {
    for (int i = 0; i < kMaxFrames && !condition(); ++i) Frame();
    return condition();
  }

  // Where the object is drawn now, in game points.
  glm::vec2 ScreenPoint(const engine::GameObject& object) {
    for (const engine::ui::UIElement& element : collector.Collect(session.Scene())) {
      if (element.object == &object) return element.Center();
    }
    ADD_FAILURE() << object.Path() << " is not on screen";
    return {};
  }
  glm::vec2 ScreenPoint(const engine::Component& view, const std::string& path) {
    return ScreenPoint(view.GetTransform().Find(path)->GetGameObject());
  }
  // The start button, then matchmaking until the fight screen shows; false if it never does.
  bool StartMatch() {
    Tap(ScreenPoint(*hud->GetHUDUIView(), "Arena/Start"));
    return RunUntil([this] { return hud->GetFightUIView()->GetGameObject().ActiveInHierarchy(); });
  }
  void Tap(glm::vec2 point) {
    Frame([&](engine::Input& in) { in.PointerPress(point); });
    Frame([&](engine::Input& in) { in.PointerRelease(point); });
  }
  // Presses at `from`, slides to `to` over a few frames and lets go there.
  void Drag(glm::vec2 from, glm::vec2 to) {
    Frame([&](engine::Input& in) { in.PointerPress(from); });
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
      const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / kSteps);
      Frame([&](engine::Input& in) { in.PointerMove(at); });
    }
    Frame([&](engine::Input& in) { in.PointerRelease(to); });
  }

  // A cell nothing stands on, away from the cannon's row.
  std::shared_ptr<maps::SquareCell> FreeCell() const {
    for (auto it = map->Cells().rbegin(); it != map->Cells().rend(); ++it) {
      const auto& cell = *it;
      if (cell->View() != nullptr && cell->View()->IsBuildable() &&
          buildings->FindBuildingByCell(cell) == nullptr) {
        return cell;
      }
    }
    return nullptr;
  }
  glm::vec2 ScreenPoint(const maps::SquareCell& cell) {
    const glm::vec3 p = session.Scene().Context().mainCamera->WorldToScreenPoint(cell.Position());
    return {p.x, p.y};
  }

  // The visible texts of the screen whose root object is named `screen`.
  std::vector<std::string> Texts(const std::string& screen) {
    std::vector<std::string> texts;
    const nlohmann::json dump = engine::ui::DumpUI(session.Scene());
    for (const auto& element : dump["elements"]) {
      const std::string path = element["path"];
      if (path.rfind(screen + "/", 0) == 0 && element.contains("text"))
        texts.push_back(element["text"]);
    }
    return texts;
  }

  installers::GameSession session;
  engine::ui::UIElementCollector collector;
  HUDUIService* hud = nullptr;
  units::IUnitService* units = nullptr;
  currency::ICurrencyService* currency = nullptr;
  buildings::IBuildingService* buildings = nullptr;
  maps::IMapService* map = nullptr;
  user::IUserService* users = nullptr;
};

// A fresh framework and data folder for each test that plays through a MatchDriver.
class PlayedMatchTest : public ::testing::Test {
 protected:
  PlayedMatchTest() { ResetProcessStateForTests(); }
  ~PlayedMatchTest() override { ResetProcessStateForTests(); }

  TempDataFolder data;
};

}  // namespace zor::ui
