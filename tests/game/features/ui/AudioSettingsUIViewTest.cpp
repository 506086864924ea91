/*
 * Drives the audio settings panel through its buttons and checks the labels, the saved settings
 * file and the calls that reach the audio device. The constructor loads the game's content,
 * injects a real AudioService together with mocks for the other services, and binds the panel to
 * it. Presses then go from panel to service to recording device, and saved values end up in a
 * temporary data folder. State is reset before and after, since the coroutine runner is
 * process-wide.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioView.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "framework/core/ZorInjectAttribute.h"
#include "game/content/GameContent.h"
#include "game/features/buildings/MockBuildingService.h"
#include "game/features/currency/MockCurrencyService.h"
#include "game/features/ui/AudioSettingsUIView.h"
#include "game/features/units/MockUnitService.h"
#include "game/services/audio/AudioService.h"
#include "game/services/audio/AudioServiceSettings.h"
#include "support/ProcessState.h"
#include "support/RecordingAudioDevice.h"
#include "support/TempDataFolder.h"

namespace zor::ui {
namespace {

using Calls = std::vector<std::string>;

// Gives the injector the audio settings under the name _audioServiceSettings; the constructor
// fills the pointer before Inject.
struct Settings : core::ISettingsRecord {
  std::shared_ptr<audio::AudioServiceSettings> audio;
  void DeclareFields(core::SettingsFields& fields) const override {
    fields.Field("_audioServiceSettings", audio);
  }
};

// The game's settings panel and audio service from the real content, on an empty data folder.
class AudioSettingsUIViewTest : public ::testing::Test {
 protected:
  AudioSettingsUIViewTest() {
    ResetProcessStateForTests();
    core::ZorCoroutineRunner::Init();
    RegisterGameContent(content);
    engine::ContentErrors errors;
    content.Load(BATTALION_CONTENT_DIR, errors);
    // A non-fatal check, because the fatal ASSERT macros cannot be used in a constructor.
    EXPECT_FALSE(errors.HasErrors()) << errors.Format();
    scene.Context().content = &content;
    // The device is put into the scene context before injection, so calls made while the service
    // starts are recorded too.
    scene.Context().audio = &device;
    settings.audio = content.Find<audio::AudioServiceSettings>("AudioServiceSettings");
    std::array<core::IZorService*, 4> services{&currency, &units, &buildings, &audioService};
    core::ZorInjectAttribute::Inject(services, nullptr, settings);
    panel = scene.Instantiate(*content.FindTemplate("PFB_AudioSettingsUI"))
                .GetComponent<AudioSettingsUIView>();
    panel->Bind(&audioService);
    // Discards the calls recorded during set-up, so that the test sees just those caused by its
    // own presses.
    device.Take();
  }
  ~AudioSettingsUIViewTest() override { ResetProcessStateForTests(); }

  void Press(const std::string& path) { Find(path).GetComponent<engine::ui::Button>()->Press(); }
  std::string State(const std::string& path) {
    return Find(path).GetComponent<engine::ui::Text>()->String();
  }
  // Paths are relative to the panel's root and use slashes between child names. The path must name
  // an existing child.
  engine::GameObject& Find(const std::string& path) {
    engine::Transform* found = panel->GetTransform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->GetGameObject();
  }

  // Declared first so that the folder exists before the audio service is built and is removed
  // after it is gone.
  TempDataFolder data;
  engine::Content content;
  RecordingAudioDevice device{
      {{"menu_music", 30.0f}, {"fight_music", 20.0f}, {"gold_chime", 0.4f}}};
  engine::Scene scene;
  Settings settings;
  currency::MockCurrencyService currency;
  units::MockUnitService units;
  buildings::MockBuildingService buildings;
  audio::AudioService audioService{scene};
  AudioSettingsUIView* panel = nullptr;
};

TEST_F(AudioSettingsUIViewTest, TheSwitchesFlipTheSavedSettingsAndMusicComesBackWithTheMenuTrack) {
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsPanelOpen());
  Press("Open");
  ASSERT_TRUE(panel->IsPanelOpen());
  // Nothing has been saved yet in the new folder, so both labels show the defaults.
  EXPECT_EQ(State("Panel/Box/Music/Switch/State"), "ON");
  EXPECT_EQ(State("Panel/Box/Sounds/Switch/State"), "ON");

  Press("Panel/Box/Music/Switch");
  Press("Panel/Box/Sounds/Switch");
  EXPECT_EQ(State("Panel/Box/Music/Switch/State"), "OFF");
  EXPECT_EQ(State("Panel/Box/Sounds/Switch/State"), "OFF");
  // The whole file is compared as text, including key order and indentation. Both switches have
  // been written, while the vibration setting, which was not touched, keeps its value.
  EXPECT_EQ(
      data.Read("audioService"),
      "{\n  \"_isMusicOn\": false,\n  \"AreSoundsOn\": false,\n  \"AreVibrationsOn\": true\n}");
  // Switching music off stops the track, and switching sounds off makes no call to the device.
  // Take also empties the record, so the next check covers only what follows.
  EXPECT_EQ(device.Take(), (Calls{"stop music"}));

  Press("Panel/Box/Music/Switch");
  EXPECT_EQ(State("Panel/Box/Music/Switch/State"), "ON");
  EXPECT_TRUE(audioService.IsMusicOn());
  EXPECT_EQ(device.Take(), (Calls{"music menu_music"}));

  Press("Panel/Box/Close");
  EXPECT_FALSE(panel->IsPanelOpen());
}

}  // namespace
}  // namespace zor::ui
