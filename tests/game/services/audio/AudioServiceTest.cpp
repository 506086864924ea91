#include "game/services/audio/AudioService.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/ZorInjectAttribute.h"
#include "game/features/currency/MockCurrencyService.h"
#include "game/features/units/MockUnitService.h"
#include "game/services/audio/AudioServiceSettings.h"
#include "support/AudioTestScene.h"
#include "support/TempDataFolder.h"

namespace zor::audio {
namespace {

using Calls = std::vector<std::string>;

constexpr const char* kAllOn = "{\n  \"_isMusicOn\": true,\n  \"AreSoundsOn\": true,\n  \"AreVibrationsOn\": true\n}";

struct Settings : core::ISettingsRecord {
  std::shared_ptr<AudioServiceSettings> audio;
  void DeclareFields(core::SettingsFields& fields) const override { fields.Field("_audioServiceSettings", audio); }
};

// An audio service wired as the installer wires it, on an empty data folder, in the audio test
// scene. The gold sound "chime" lasts 0.5 s.
class AudioServiceTest : public ::testing::Test {
 protected:
  AudioServiceTest() {
    settings.audio = AudioServiceSettings::Make({.audioViewPrefab = scene.AudioViewPrefab(),
                                                 .fightMusic = "fight",
                                                 .menuMusic = "menu",
                                                 .onGoldCollectedSfx = SoundEffect("chime", 2)});
  }

  void Start() {
    std::array<core::IZorService*, 3> services{&currency, &units, &audio};
    core::ZorInjectAttribute::Inject(services, nullptr, settings);
  }
  static void Run(float seconds) { AudioTestScene::Run(seconds); }
  void GainGold() { currency.OnGoldEarned().Invoke(5.0); }

  TempDataFolder data;
  AudioTestScene scene;
  RecordingAudioDevice& device = scene.device;
  Settings settings;
  currency::MockCurrencyService currency;
  units::MockUnitService units;
  AudioService audio;
};

TEST_F(AudioServiceTest, AFreshInstallHasEverythingOnPlaysTheMenuAndWritesTheFile) {
  Start();
  EXPECT_TRUE(audio.IsMusicOn());
  EXPECT_TRUE(audio.AreSoundsOn());
  EXPECT_TRUE(audio.AreVibrationsOn());
  EXPECT_EQ(data.Read("audioService"), kAllOn);
  EXPECT_EQ(device.Take(), (Calls{"music menu"}));
  GainGold();
  EXPECT_EQ(device.Take().size(), 1u);
}

TEST_F(AudioServiceTest, TheFileIsReadBackAndAMissingKeyKeepsItsDefault) {
  struct Case {
    const char* file;
    bool music, sounds, vibrations;
    Calls atStart;
  };
  const Case cases[] = {
      {R"({"_isMusicOn": false})", false, true, true, {"stop music"}},
      {R"({"AreSoundsOn": false, "AreVibrationsOn": false})", true, false, false, {"music menu"}},
      {R"({"IsMusicOn": false})", true, true, true, {"music menu"}},  // the property is not in the file
  };
  for (const Case& c : cases) {
    data.Write("audioService", c.file);
    AudioService service;
    std::array<core::IZorService*, 3> services{&currency, &units, &service};
    core::ZorInjectAttribute::Inject(services, nullptr, settings);
    EXPECT_EQ(service.IsMusicOn(), c.music) << c.file;
    EXPECT_EQ(service.AreSoundsOn(), c.sounds) << c.file;
    EXPECT_EQ(service.AreVibrationsOn(), c.vibrations) << c.file;
    EXPECT_EQ(device.Take(), c.atStart) << c.file;
    const std::string written = std::string("{\n  \"_isMusicOn\": ") + (c.music ? "true" : "false") +
                                ",\n  \"AreSoundsOn\": " + (c.sounds ? "true" : "false") +
                                ",\n  \"AreVibrationsOn\": " + (c.vibrations ? "true" : "false") + "\n}";
    EXPECT_EQ(data.Read("audioService"), written) << c.file;
  }
}

TEST_F(AudioServiceTest, MatchesSwitchBetweenMenuAndFightMusicUnlessMusicIsOff) {
  Start();
  device.Take();
  units.OnFightStarted().Invoke();
  units.OnFightEnded().Invoke(true);
  units.OnFightEnded().Invoke(false);  // the menu track is loaded already
  EXPECT_EQ(device.Take(), (Calls{"music fight", "music menu"}));

  audio.SetMusicActive(false);
  units.OnFightStarted().Invoke();
  units.OnFightEnded().Invoke(false);
  EXPECT_EQ(device.Take(), (Calls{"stop music"}));
  EXPECT_FALSE(audio.IsMusicOn());
  EXPECT_NE(data.Read("audioService").find("\"_isMusicOn\": false"), std::string::npos);
}

TEST_F(AudioServiceTest, TurningMusicBackOnPlaysTheMenuTrackAgain) {
  Start();
  audio.SetMusicActive(false);
  device.Take();
  audio.SetMusicActive(true);
  EXPECT_EQ(device.Take(), (Calls{"music menu"})) << "even though the menu track is still loaded";
  audio.SetMusicActive(true);
  EXPECT_TRUE(device.Take().empty()) << "already on: the playing track goes on";
  EXPECT_EQ(data.Read("audioService"), kAllOn);
}

TEST_F(AudioServiceTest, GoldSoundsAreCappedAtTwoAndSwitchingSoundsOffStopsThem) {
  Start();
  device.Take();
  GainGold();
  GainGold();
  GainGold();
  EXPECT_EQ(device.Take().size(), 2u) << "the third gain is over the limit";
  Run(0.5f);
  GainGold();
  EXPECT_EQ(device.Take().size(), 1u);

  audio.SetSoundsActive(false);
  EXPECT_EQ(device.Take().size(), 1u) << "the playing sound stops";
  EXPECT_EQ(settings.audio->OnGoldCollectedSfx().PlayingInstances(), 1) << "counted until its timer ends";
  GainGold();
  EXPECT_TRUE(device.Take().empty());
  Run(0.5f);
  EXPECT_EQ(settings.audio->OnGoldCollectedSfx().PlayingInstances(), 0);
  EXPECT_NE(data.Read("audioService").find("\"AreSoundsOn\": false"), std::string::npos);
}

TEST_F(AudioServiceTest, VibrationsAreOnlyStored) {
  Start();
  device.Take();
  audio.SetVibrationsActive(false);
  EXPECT_FALSE(audio.AreVibrationsOn());
  EXPECT_TRUE(device.calls.empty());
  EXPECT_NE(data.Read("audioService").find("\"AreVibrationsOn\": false"), std::string::npos);
}

}  // namespace
}  // namespace zor::audio
