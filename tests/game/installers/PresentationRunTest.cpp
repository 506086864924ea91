/*
 * Plays one seeded match with a recording audio device and checks that each watched game event has
 * its visual effect and that music and sounds come in the expected order. The fixture steps the
 * session once, finds the services and subscribes to their events. Those handlers call Expect(),
 * which searches the scene and sorts the event into seen or missed. The test then places buildings
 * by pointer, runs frames until the fight ends, and judges the collected results.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/content/Content.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"
#include "framework/vfx/VfxView.h"
#include "game/features/buildings/BuildingService.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/map/Cannon.h"
#include "game/features/map/IMapService.h"
#include "game/features/map/SquareCell.h"
#include "game/features/units/IUnitService.h"
#include "game/features/units/Unit.h"
#include "game/features/user/UserService.h"
#include "game/installers/AppInstaller.h"
#include "game/installers/FreshSessionTest.h"
#include "game/installers/GameSession.h"
#include "game/services/vfx/VfxServiceSettings.h"
#include "support/RecordingAudioDevice.h"
#include "support/TempDataFolder.h"

namespace zor::installers {
namespace {

// 72000 frames, the bound that turns a match without an end into a failed assert.
constexpr int kMaxFrames = 60 * 60 * 20;

// Returns the first service that casts to T, or null. The list is empty until the session's first
// step.
template <class T>
T* FindService(const AppInstaller& installer) {
  for (core::IZorService* service : installer.Services()) {
    if (auto* found = dynamic_cast<T*>(service)) return found;
  }
  return nullptr;
}

// A whole match on the game's own content, with a gold mine bought, placed and merged by
// pointer on the first wave. Every effect event is checked, right after the effects service
// handled it, for a shown effect of the right template at the right place.
class PresentationRunTest : public ::testing::Test {
 protected:
  PresentationRunTest() {
    ResetProcessStateForTests();
    // The device and the screen size are set before the first step, because that step starts the
    // services.
    session.SetAudioDevice(device);
    session.SetScreenSize({1080.0f, 1920.0f});
    session.Step();
    const AppInstaller& installer = *session.Installer();
    units = FindService<units::IUnitService>(installer);
    map = FindService<maps::IMapService>(installer);
    buildings = FindService<buildings::BuildingService>(installer);
    users = FindService<user::UserService>(installer);
    settings =
        session.Scene().Context().content->Find<vfx::VfxServiceSettings>("VfxServiceSettings");
    // Comes after the lookups, whose pointers it uses, and after the step that started the
    // services, so these handlers run behind the effects service's own.
    Watch();
  }
  ~PresentationRunTest() override { ResetProcessStateForTests(); }

  void Watch() {
    // Static, so the lambdas can use it without capturing it.
    static constexpr glm::vec3 kBody{0.0f, 0.5f, 0.0f};
    units->OnCannonShoot() += [this] {
      Expect("cannon shot", settings->CannonShootVfxViewPrefab(),
             map->Cannon()->FirePosition() + glm::vec3(0.0f, 1.0f, 0.5f));
    };
    units->OnWallHit() += [this](const std::shared_ptr<units::Unit>& unit) {
      Expect("wall hit", settings->WallHitVfxViewPrefab(), unit->Position() + kBody);
    };
    // Shares the wall hit's template but is counted under its own name, so both kinds of hit must
    // occur.
    units->OnPresetBumperHit() += [this](const std::shared_ptr<units::Unit>& unit) {
      Expect("preset bumper hit", settings->WallHitVfxViewPrefab(), unit->Position() + kBody);
    };
    units->OnUnitDied() += [this](const std::shared_ptr<units::Unit>& unit) {
      Expect("unit died", settings->UnitDieVfxViewPrefab(), unit->Position() + kBody);
    };
    buildings->OnBuilt() += [this](const std::shared_ptr<buildings::Building>& building) {
      const bool economy = building->Type() == buildings::BuildingType::ECONOMY;
      Expect(economy ? "economy built" : "built",
             economy ? settings->BuildingEconomySetVfxViewPrefab()
                     : settings->BuildingSetVfxViewPrefab(),
             building->Position());
    };
    // Expects one mark on each building the preview can merge into. A preview that fits none
    // expects nothing.
    buildings->OnStartPreviewBuilding() +=
        [this](const std::shared_ptr<buildings::Building>& preview) {
          for (const auto& building : buildings->All()) {
            if (preview->CanMergeInto(building.get())) {
              Expect("merge mark", settings->BuildingMergePreviewVfxViewPrefab(),
                     building->Position());
            }
          }
        };
    buildings->OnMerged() += [this](const std::shared_ptr<buildings::Building>& building, bool) {
      Expect("merged", settings->BuildingMergeVfxViewPrefab(), building->Position() + kBody);
    };
    units->OnFightEnded() += [this](bool youWon) {
      // Stops the frame loop in the test, while the result picks the sting expected at the end.
      ended = true;
      won = youWon;
    };
  }

  // Counts the event when a shown effect of the template stands at the position.
  void Expect(const std::string& event, const engine::TemplateRef& prefab,
              const glm::vec3& position) {
    // Only root objects are searched, so an effect placed under another object would count as
    // missed.
    for (const engine::Transform* root : session.Scene().Roots()) {
      const auto* view = root->GetGameObject().GetComponent<vfx::VfxView>();
      // The template is compared by identity and the position with a tolerance. An inactive view
      // does not count, even at the right place.
      if (view != nullptr && view->GetGameObject().ActiveSelf() &&
          view->Prefab() == prefab.target &&
          engine::ApproximatelyEqual(root->Position(), position)) {
        // Returns at the first match, so one event adds one, however many effects stand there.
        ++seen[event];
        return;
      }
    }
    // Misses are collected and do not stop the match, and the test reports the first of them at
    // the end.
    missed.push_back(event);
  }

  void Frame() {
    session.Input().BeginFrame();
    session.Step();
  }
  // Runs one frame with a press, move or release, chosen by the member pointer. The world point is
  // projected through the camera as it stands in that frame, so a moving camera still puts the
  // pointer over the same spot.
  void PointerFrame(void (engine::Input::*action)(glm::vec2), const glm::vec3& world) {
    session.Input().BeginFrame();
    (session.Input().*
     action)(glm::vec2(session.Scene().Context().mainCamera->WorldToScreenPoint(world)));
    session.Step();
  }
  // Takes a building of the kind, as an offer card does, and drops it over the cell.
  void BuyAndDrop(const std::shared_ptr<buildings::BuildingModel>& model,
                  const maps::SquareCell& cell) {
    // The pointer goes down first and stays down while the building is spawned and dragged. The
    // release over the cell is what drops it.
    PointerFrame(&engine::Input::PointerPress, {0.0f, 0.0f, -6.0f});
    buildings->SpawnMouseBuilding(model);
    for (int i = 0; i < 3; ++i) PointerFrame(&engine::Input::PointerMove, cell.Position());
    PointerFrame(&engine::Input::PointerRelease, cell.Position());
  }
  [[nodiscard]] std::shared_ptr<buildings::BuildingModel> Model(const char* id) {
    return session.Scene().Context().content->Find<buildings::BuildingModel>(id);
  }

  TempDataFolder data;
  // Declared before the session that is handed this device, so it is destroyed after it.
  RecordingAudioDevice device{{{"menu_music", 30.0f},
                               {"fight_music", 20.0f},
                               {"gold_chime", 0.4f},
                               {"bump", 0.125f},
                               {"fight_hit", 0.075f},
                               {"merge", 0.375f},
                               {"victory_sting", 0.875f},
                               {"defeat_sting", 1.2f}}};
  GameSession session{BATTALION_CONTENT_DIR, 31};
  units::IUnitService* units = nullptr;
  maps::IMapService* map = nullptr;
  buildings::BuildingService* buildings = nullptr;
  user::UserService* users = nullptr;
  std::shared_ptr<vfx::VfxServiceSettings> settings;
  // Filled by Expect() under the event's name. An event that never fired leaves no trace in either
  // container.
  std::map<std::string, int> seen;
  std::vector<std::string> missed;
  bool ended = false;
  bool won = false;
};

TEST_F(PresentationRunTest, AWholeMatchShowsEveryEffectAtItsEventAndMusicGoesMenuFightMenu) {
  users->GenerateNewOpponent();
  units->StartFight();
  // The cannon's lane runs up x = 0; this bumper sends it left, into the preset bumper at (-2, 2).
  const std::shared_ptr<maps::SquareCell> lane =
      map->GetCellClosestToPosition({0.0f, 0.0f, 2.0f}, 0.3f);
  const std::shared_ptr<maps::SquareCell> corner =
      map->GetCellClosestToPosition({2.0f, 0.0f, 6.0f}, 0.3f);
  // Checked before the cells are dereferenced and the models are handed over.
  ASSERT_TRUE(lane && corner && Model("bumper_left") && Model("gold_mine"));
  BuyAndDrop(Model("bumper_left"), *lane);
  BuyAndDrop(Model("gold_mine"), *corner);
  ASSERT_NE(buildings->FindBuildingByCell(corner), nullptr) << "the mine was placed";
  // The cell is now taken by the same kind of building, so this drop merges instead of placing a
  // second mine. It also brings about the merge mark and merged events.
  BuyAndDrop(Model("gold_mine"), *corner);
  EXPECT_EQ(buildings->FindBuildingByCell(corner)->Tier(), 2)
      << "the second mine merged into the first";

  for (int frame = 0; frame < kMaxFrames && !ended; ++frame) Frame();
  ASSERT_TRUE(ended) << "the match ended";

  // The message is evaluated only when the check fails, so front() is never called on an empty
  // vector.
  EXPECT_TRUE(missed.empty()) << "first effect not shown: " << missed.front();
  // Needed beside the check on missed, which would also pass if an event had never fired. Indexing
  // an unknown name gives 0, so such an event fails here.
  for (const char* event : {"cannon shot", "wall hit", "preset bumper hit", "unit died", "built",
                            "economy built", "merge mark", "merged"}) {
    EXPECT_GT(seen[event], 0) << event;
  }
  // Keeps only the music calls, in their order, so sounds played in between do not disturb the
  // comparison.
  std::vector<std::string> music;
  for (const std::string& call : device.calls) {
    if (call.starts_with("music ")) music.push_back(call);
  }
  EXPECT_EQ(music, (std::vector<std::string>{"music menu_music", "music fight_music",
                                             "music menu_music"}));

  std::map<std::string, int> sounds;
  std::string lastSound;
  for (const std::string& call : device.calls) {
    if (!call.starts_with("sound ")) continue;
    // The clip's name is what follows the last space of the call: one ending in " merge" gives
    // "merge". After the loop this holds the final sound of the match.
    lastSound = call.substr(call.rfind(' ') + 1);
    ++sounds[lastSound];
  }
  for (const char* clip : {"bump", "fight_hit", "merge"}) EXPECT_GT(sounds[clip], 0) << clip;
  // Exactly one, for the single merge made above.
  EXPECT_EQ(sounds["merge"], 1);
  EXPECT_EQ(lastSound, won ? "victory_sting" : "defeat_sting")
      << "the result's sting ends the match";
  // A sting that was not played counts as 0, so the sum proves that just one of the two was heard,
  // and only once.
  EXPECT_EQ(sounds["victory_sting"] + sounds["defeat_sting"], 1);
}

}  // namespace
}  // namespace zor::installers
