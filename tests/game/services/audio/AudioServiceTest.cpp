/*
 * Injects AudioService together with mock currency, unit and building services, then raises their
 * events by hand and compares what reaches the recording device. Taking the device's calls also
 * empties its list, so tests take once after the start to drop the opening calls and see just what
 * the next step causes. The switches for music, sounds and vibrations are checked both on the
 * service and in the saved file. Time passes when a test calls Run, which is what ends a playing
 * sound.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/ZorInjectAttribute.h"
#include "game/features/buildings/MockBuildingService.h"
#include "game/features/currency/MockCurrencyService.h"
#include "game/features/units/MockUnitService.h"
#include "game/services/audio/AudioService.h"
#include "game/services/audio/AudioServiceSettings.h"
#include "support/AudioTestScene.h"
#include "support/RecordBuilder.h"
#include "support/TempDataFolder.h"

namespace zor::audio {
namespace {

using Calls = std::vector<std::string>;

// Compared with the file as one string, so key order, the two-space indent and the missing final
// newline matter. The music key starts with an underscore and the other two do not.
constexpr const char* kAllOn =
    "{\n  \"_isMusicOn\": true,\n  \"AreSoundsOn\": true,\n  \"AreVibrationsOn\": true\n}";

// The tests keep hold of the same record the service plays from, so they can read a sound's count
// of playing instances from it.
struct Settings : core::ISettingsRecord {
  std::shared_ptr<AudioServiceSettings> audio;
  void DeclareFields(core::SettingsFields& fields) const override {
    fields.Field("_audioServiceSettings", audio);
  }
};

// An audio service wired as the installer wires it, on an empty data folder, in the audio test
// scene. The gold sound "chime" lasts 0.5 s.
class AudioServiceTest : public ::testing::Test {
 protected:
  AudioServiceTest() {
    // The second number is how many instances of the clip may play at once. Victory and defeat
    // allow one and the others two.
    const auto effect = [](const char* clip, int maxInstances) {
      return nlohmann::json{{"_audioClip", clip}, {"_maxInstances", maxInstances}};
    };
    settings.audio =
        RecordBuilder(scene.content.content)
            .Build<AudioServiceSettings>({{"_audioViewPrefab", "PFB_AudioView"},
                                          {"_fightMusic", "fight"},
                                          {"_menuMusic", "menu"},
                                          {"_onGoldCollectedSfx", effect("chime", 2)},
                                          {"_onBumperHitSfx", effect("bump", 2)},
                                          {"_onUnitAttackedSfx", effect("hit", 2)},
                                          {"_onMergedSfx", effect("merge", 2)},
                                          {"_onUnitClassChangedSfx", effect("class", 2)},
                                          {"_onUnitAddedSfx", effect("added", 2)},
                                          {"_onVictorySfx", effect("victory", 1)},
                                          {"_onDefeatSfx", effect("defeat", 1)}});
  }

  // Not part of the constructor, because the test that reads saved files injects services of its
  // own. If the fixture's service were started there too, it would also write the file and call
  // the device.
  void Start() {
    std::array<core::IZorService*, 4> services{&currency, &units, &buildings, &audio};
    core::ZorInjectAttribute::Inject(services, nullptr, settings);
  }
  static void Run(float seconds) { AudioTestScene::Run(seconds); }
  void GainGold() { currency.OnGoldEarned().Invoke(5.0); }

  // Members are destroyed in reverse order, so the service goes first, while the mocks, the
  // settings, the scene and the data folder it was given still exist.
  TempDataFolder data;
  AudioTestScene scene;
  // Refers into scene, so it has to be declared after it.
  RecordingAudioDevice& device = scene.device;
  Settings settings;
  currency::MockCurrencyService currency;
  units::MockUnitService units;
  buildings::MockBuildingService buildings;
  AudioService audio{scene.scene};
};

TEST_F(AudioServiceTest, AFreshInstallHasEverythingOnPlaysTheMenuAndWritesTheFile) {
  Start();
  EXPECT_TRUE(audio.IsMusicOn());
  EXPECT_TRUE(audio.AreSoundsOn());
  EXPECT_TRUE(audio.AreVibrationsOn());
  // The file is written at the start, before any switch is touched.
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
  // Each file leaves out at least one key. A missing key counts as on, and with music off the
  // start sends a stop to the device instead of staying silent.
  const Case cases[] = {
      {R"({"_isMusicOn": false})", false, true, true, {"stop music"}},
      {R"({"AreSoundsOn": false, "AreVibrationsOn": false})", true, false, false, {"music menu"}},
      {R"({"IsMusicOn": false})",
       true,
       true,
       true,
       {"music menu"}},  // the property is not in the file
  };
  for (const Case& c : cases) {
    data.Write("audioService", c.file);
    // A new service per case reads the file just written. The mocks, the settings and the scene
    // are shared by the cases.
    AudioService service(scene.scene);
    std::array<core::IZorService*, 4> services{&currency, &units, &buildings, &service};
    core::ZorInjectAttribute::Inject(services, nullptr, settings);
    EXPECT_EQ(service.IsMusicOn(), c.music) << c.file;
    EXPECT_EQ(service.AreSoundsOn(), c.sounds) << c.file;
    EXPECT_EQ(service.AreVibrationsOn(), c.vibrations) << c.file;
    EXPECT_EQ(device.Take(), c.atStart) << c.file;
    // The file is written back whole: one stored key comes back as three, and the unknown key of
    // the last case is gone.
    const std::string written =
        std::string("{\n  \"_isMusicOn\": ") + (c.music ? "true" : "false") +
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
  // Each fight's end asks for music before its sound. The number in a sound call counts up over
  // the test, also across Take, so the next defeat below is sound 2.
  EXPECT_EQ(device.Take(),
            (Calls{"music fight", "music menu", "sound 0 victory", "sound 1 defeat"}));

  audio.SetMusicActive(false);
  units.OnFightStarted().Invoke();
  // Defeat may play one instance at a time, and the first is still counted. This step lets it end,
  // otherwise the next defeat would be over its limit and stay silent.
  Run(0.0f);
  units.OnFightEnded().Invoke(false);
  EXPECT_EQ(device.Take(), (Calls{"stop music", "sound 2 defeat"}))
      << "the sting is a sound, not music";
  EXPECT_FALSE(audio.IsMusicOn());
  EXPECT_NE(data.Read("audioService").find("\"_isMusicOn\": false"), std::string::npos);
}

TEST_F(AudioServiceTest, TurningMusicBackOnPlaysTheMenuTrackAgain) {
  Start();
  audio.SetMusicActive(false);
  // Drops the stop call, so that the next check sees only what switching on does.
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
  // Two gains fill the limit of two and the third is dropped, not queued. After 0.5 s both clips
  // have ended, so the fourth gain plays.
  EXPECT_EQ(device.Take().size(), 2u) << "the third gain is over the limit";
  Run(0.5f);
  GainGold();
  EXPECT_EQ(device.Take().size(), 1u);

  audio.SetSoundsActive(false);
  EXPECT_EQ(device.Take().size(), 1u) << "the playing sound stops";
  // Stopping a sound on the device does not free its place at once. The count stays at 1 until the
  // clip's 0.5 s have passed, then falls to 0.
  EXPECT_EQ(settings.audio->OnGoldCollectedSfx().PlayingInstances(), 1)
      << "counted until its timer ends";
  GainGold();
  EXPECT_TRUE(device.Take().empty());
  Run(0.5f);
  EXPECT_EQ(settings.audio->OnGoldCollectedSfx().PlayingInstances(), 0);
  EXPECT_NE(data.Read("audioService").find("\"AreSoundsOn\": false"), std::string::npos);
}

TEST_F(AudioServiceTest, GameEventsPlayTheirOwnSoundsOnlyWhileSoundsAreOn) {
  struct Case {
    const char* clip;
    std::function<void()> raise;
  };
  const std::shared_ptr<units::Unit> unit;  // the handlers only count the event
  const Case cases[] = {
      {"bump", [&] { units.OnBumperHit().Invoke(unit); }},
      {"hit", [&] { units.OnUnitAttacked().Invoke(unit); }},
      {"merge", [&] { buildings.OnMerged().Invoke(nullptr, false); }},
      {"class", [&] { units.OnUnitClassChanged().Invoke(unit); }},
      {"added", [&] { units.OnUnitAdded().Invoke(unit); }},
      {"victory", [&] { units.OnFightEnded().Invoke(true); }},
      {"defeat", [&] { units.OnFightEnded().Invoke(false); }},
  };
  Start();
  // Takes the device's calls, keeps the sounds and cuts each down to its clip name: "sound 1
  // defeat" becomes "defeat". Music calls are left out, since a fight's end may cause them too.
  // Clip names must not contain spaces.
  const auto sounds = [&] {
    Calls played;
    for (const std::string& call : device.Take()) {
      if (call.starts_with("sound ")) played.push_back(call.substr(call.rfind(' ') + 1));
    }
    return played;
  };
  // Empties the device of the calls made at the start.
  sounds();
  for (const Case& c : cases) {
    c.raise();
    // Exactly one sound per event: a second handler on the same event would show up here as an
    // extra entry.
    EXPECT_EQ(sounds(), (Calls{c.clip})) << c.clip;
    Run(0.0f);  // the clip ends: the next raise plays again
  }
  audio.SetSoundsActive(false);
  // The same events again, so a handler that ignores the switch is caught by its clip name.
  for (const Case& c : cases) {
    c.raise();
    EXPECT_TRUE(sounds().empty()) << c.clip << " plays with sounds off";
  }
}

TEST_F(AudioServiceTest, VibrationsAreOnlyStored) {
  Start();
  device.Take();
  audio.SetVibrationsActive(false);
  EXPECT_FALSE(audio.AreVibrationsOn());
  // The device gets no call for vibrations; just the flag and the file change.
  EXPECT_TRUE(device.calls.empty());
  EXPECT_NE(data.Read("audioService").find("\"AreVibrationsOn\": false"), std::string::npos);
}

}  // namespace
}  // namespace zor::audio
