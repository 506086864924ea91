/*
 * Checks what a GameSession builds from its content and what it saves: the order of the services,
 * ticks before timers, the menu's switches, a repeatable profile and the refusal of incomplete
 * content. Tests on the game's own content take one Step() first, because the services exist only
 * after it, and then fetch them by slot from Services(). The last test needs no session and covers
 * the shortening of a folder path for display.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/CoroutineRunner.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "game/features/buildings/BuildingService.h"
#include "game/features/currency/CurrencyService.h"
#include "game/features/input/InputService.h"
#include "game/features/map/MapService.h"
#include "game/features/ui/AudioSettingsUIView.h"
#include "game/features/units/UnitService.h"
#include "game/features/user/UserService.h"
#include "game/installers/AppInstaller.h"
#include "game/installers/FreshSessionTest.h"
#include "game/installers/GameSession.h"
#include "game/services/audio/AudioService.h"
#include "game/services/camera/CameraService.h"
#include "game/services/level/LevelService.h"
#include "game/services/ui/HUDUIService.h"
#include "game/services/vfx/VfxService.h"
#include "support/TempDataFolder.h"
#include "support/TempFolder.h"

namespace zor::installers {
namespace {

// Gives each service type a plain function whose pointer fits the table of expected slots. The
// cast also accepts derived types, and a null service yields false.
template <class T>
bool Is(core::IZorService* service) {
  return dynamic_cast<T*>(service) != nullptr;
}

// The state is reset on both sides of a test, so nothing carries over to the next one.
class GameSessionTest : public ::testing::Test {
 protected:
  GameSessionTest() { ResetProcessStateForTests(); }
  ~GameSessionTest() override { ResetProcessStateForTests(); }

  TempDataFolder data;
};

TEST_F(GameSessionTest, FirstFrameBuildsAndStartsTheServicesInOrder) {
  GameSession session(BATTALION_CONTENT_DIR, 7);
  AppInstaller* installer = session.Installer();
  ASSERT_NE(installer, nullptr);
  EXPECT_TRUE(installer->Services().empty()) << "nothing starts before the first frame";

  session.Step();
  const std::vector<core::IZorService*>& services = installer->Services();
  // The position in this table is the slot that other tests here index directly, such as 0 for
  // input and 8 for audio. A change of order must be carried over to them.
  const std::vector<std::pair<const char*, bool (*)(core::IZorService*)>> expected = {
      {"InputService", Is<input::InputService>},
      {"UserService", Is<user::UserService>},
      {"CurrencyService", Is<currency::CurrencyService>},
      {"MapService", Is<maps::MapService>},
      {"UnitService", Is<units::UnitService>},
      {"BuildingService", Is<buildings::BuildingService>},
      {"LevelService", Is<level::LevelService>},
      {"CameraService", Is<camera::CameraService>},
      {"AudioService", Is<audio::AudioService>},
      {"HUDUIService", Is<ui::HUDUIService>},
      {"VfxService", Is<vfx::VfxService>},
  };
  // Stops the test on a wrong count, since the loop below indexes both lists with the same i.
  ASSERT_EQ(services.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(expected[i].second(services[i]))
        << "slot " << i << " should be " << expected[i].first;
  }
  auto* user = dynamic_cast<user::UserService*>(services[1]);
  ASSERT_NE(user, nullptr);

  // Injected with its settings and started: the profile exists and is saved.
  ASSERT_NE(user->GetUser(), nullptr);
  EXPECT_FALSE(user->Opponents().empty()) << "Init made the opponents";
  EXPECT_TRUE(data.Has("userService"));
  EXPECT_TRUE(core::CoroutineRunner::Exists());
  EXPECT_EQ(core::ZorCoroutineRunner::PoolSize(), 50u);
}

TEST_F(GameSessionTest, EveryFrameTicksTheServicesThenTheTimers) {
  GameSession session(BATTALION_CONTENT_DIR, 7);
  session.Step();
  auto* input = dynamic_cast<input::InputService*>(session.Installer()->Services()[0]);
  ASSERT_NE(input, nullptr);
  std::vector<std::string> order;
  // Both callbacks write to one vector, which makes their order within a single step visible.
  input->OnClickDown() += [&](glm::vec2) { order.push_back("click"); };
  int owner = 0;
  core::ZorCoroutineRunner::Run(
      &owner, 1.0f, [&](float) { order.push_back("timer"); }, nullptr);

  // The input frame is opened before the press, so the press belongs to the step that follows.
  session.Input().BeginFrame();
  session.Input().PointerPress({100, 100});
  session.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"click", "timer"}));
}

TEST_F(GameSessionTest, TheMenusSoundSwitchesActOnTheGamesAudioService) {
  GameSession session(BATTALION_CONTENT_DIR, 7);
  session.Step();
  auto* audio = dynamic_cast<audio::AudioService*>(session.Installer()->Services()[8]);
  ASSERT_NE(audio, nullptr);
  std::vector<ui::AudioSettingsUIView*> panels;
  for (engine::Transform* root : session.Scene().Roots())
    root->GetGameObject().GetComponentsInChildren(panels, true);
  // An assert, since panels[0] is used below.
  ASSERT_EQ(panels.size(), 1u);
  // Both switches must start on, or one toggle each would not turn them off.
  ASSERT_TRUE(audio->IsMusicOn());
  ASSERT_TRUE(audio->AreSoundsOn());
  panels[0]->ToggleMusic();
  panels[0]->ToggleSounds();
  EXPECT_FALSE(audio->IsMusicOn());
  EXPECT_FALSE(audio->AreSoundsOn());
}

TEST_F(GameSessionTest, SameSeedMakesTheSameProfile) {
  std::string first;
  {
    GameSession session(BATTALION_CONTENT_DIR, 99);
    session.Step();
    first = data.Read("userService");
  }
  // The first session has already been destroyed at the end of its scope when the state is reset.
  ResetProcessStateForTests();
  // Without this the second session would find the first one's save, and an equal profile would
  // say nothing about the seed.
  std::filesystem::remove_all(data.Path() / "saveData");
  GameSession again(BATTALION_CONTENT_DIR, 99);
  again.Step();
  EXPECT_EQ(data.Read("userService"), first);
}

TEST_F(GameSessionTest, InstallerWithoutConfigOrRunnerStopsTheStart) {
  TempFolder content;
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // the session reads it.
  std::ofstream(content.Path() / "Game.json") << R"({"object": {"name": "Game",
      "components": [{"type": "AppInstaller"}]}})";
  // Caught by hand to look into the message: one error has to name both missing fields.
  try {
    GameSession session(content.Path(), 1);
    FAIL() << "expected the content to be refused";
  } catch (const std::runtime_error& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("_appConfig: must name the AppConfig record"), std::string::npos)
        << message;
    EXPECT_NE(message.find("_coroutineRunner"), std::string::npos) << message;
  }
}

TEST_F(GameSessionTest, ContentWithoutTheGameSceneIsRefused) {
  TempFolder content;
  // The folder is empty, so there is no Game.json to load.
  EXPECT_THROW(GameSession(content.Path(), 1), std::runtime_error);
}

TEST(GameSessionSaveNoticeTest, ShownFolderFitsOneLineAndSaysWhere) {
  struct Case {
    std::string folder;
    const char* home;
    std::string shown;
  };
  // Makes a path of 5 + 80 + 9 = 94 characters. The expected text keeps the first 20 and the last
  // 47 around three dots, exactly 70.
  const std::string longTail(80, 'x');
  // The home folder becomes ~ only where a whole folder name matches, so a longer name that merely
  // begins with it stays as it is. A null home or "/" shortens nothing.
  const Case cases[] = {
      {"/home/ann/.local/share/bumper-battalion/saveData", "/home/ann",
       "~/.local/share/bumper-battalion/saveData"},
      {"/home/anna/saveData", "/home/ann", "/home/anna/saveData"},
      {"/srv/games/saveData", nullptr, "/srv/games/saveData"},
      {"/srv/games/saveData", "/", "/srv/games/saveData"},
      {"/mnt/" + longTail + "/saveData", "/home/ann",
       "/mnt/xxxxxxxxxxxxxxx..." + std::string(38, 'x') + "/saveData"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string shown = GameSession::ShownFolder(c.folder, c.home);
    EXPECT_EQ(shown, c.shown);
    EXPECT_LE(shown.size(), 70u);
  }
}

}  // namespace
}  // namespace zor::installers
