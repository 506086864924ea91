/*
 * Checks how the audio view limits, pools and stops sound effects and when it starts music. The
 * tests call the view and then compare what reached the recording device, as strings such as
 * "sound 0 chime" with the player's number. Take hands over the calls recorded so far and starts
 * afresh, so each comparison covers just the steps since the last one. Effects end by a timer as
 * long as their clip, which is why Run has to pass time before players and instances come free.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/audio/AudioController.h"
#include "framework/audio/AudioView.h"
#include "framework/audio/SoundEffect.h"
#include "support/AudioTestScene.h"

namespace zor::audio {
namespace {

using Calls = std::vector<std::string>;

// An audio view made from its template in the audio test scene.
class AudioViewTest : public ::testing::Test {
 protected:
  AudioViewTest() : view(AudioView::Create(audio.scene, audio.AudioViewPrefab())) {}

  static void Run(float seconds) { AudioTestScene::Run(seconds); }

  // Has to stay ahead of the two members below: the device reference points into it, and the view
  // is created in its scene.
  AudioTestScene audio;
  RecordingAudioDevice& device = audio.device;
  AudioView* view;
};

// While a channel is off, a request does nothing: no device call, no instance counted and no
// player taken.
TEST_F(AudioViewTest, BothChannelsStartDisabledAndNinePlayersWait) {
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->IsMusicEnabled());
  EXPECT_FALSE(view->IsSfxEnabled());
  EXPECT_EQ(view->FreeSfxPlayerCount(), 9u);
  SoundEffect chime("chime", 2);
  view->PlaySfx(chime);
  view->PlayMusic("menu");
  EXPECT_TRUE(device.calls.empty());
  EXPECT_EQ(chime.PlayingInstances(), 0);
}

// The first chime starts at 0 and the second at 0.25 s, and the third is refused at the limit of
// 2. At 0.5 s only the first has ended, which makes room for one more.
TEST_F(AudioViewTest, InstanceLimitHoldsUntilAClipLengthTimerEnds) {
  view->SetSfxEnabled(true);
  SoundEffect chime("chime", 2);
  view->PlaySfx(chime);
  Run(0.25f);
  view->PlaySfx(chime);
  view->PlaySfx(chime);  // two are still sounding
  EXPECT_EQ(chime.PlayingInstances(), 2);
  EXPECT_FALSE(chime.CanBePlayed());
  EXPECT_EQ(device.Take(), (Calls{"sound 0 chime", "sound 1 chime"}));

  Run(0.25f);  // the first one's 0.5 s are up
  EXPECT_EQ(chime.PlayingInstances(), 1);
  EXPECT_EQ(view->PlayingSfxPlayerCount(), 1u);
  view->PlaySfx(chime);
  // The freed player went to the back of the queue; the next in line plays.
  EXPECT_EQ(device.Take(), (Calls{"sound 2 chime"}));
  EXPECT_EQ(chime.PlayingInstances(), 2);
}

TEST_F(AudioViewTest, AllPlayersBusyMakesOneMoreUnderTheView) {
  view->SetSfxEnabled(true);
  // A limit of 20 keeps the instance count out of the way, so that the tenth sound meets an empty
  // pool of nine.
  SoundEffect chime("chime", 20);
  for (int i = 0; i < 10; ++i) view->PlaySfx(chime);
  const Calls calls = device.Take();
  ASSERT_EQ(calls.size(), 10u);
  // The strings differ only in the player's number, so ten distinct ones mean that no player was
  // used twice.
  EXPECT_EQ(std::set<std::string>(calls.begin(), calls.end()).size(), 10u)
      << "ten different players";
  EXPECT_EQ(view->GetTransform().ChildCount(), 3) << "the copy sits under the view";
  EXPECT_EQ(view->GetTransform().GetChild(2).GetGameObject().Name(), "Sfx");

  Run(0.5f);
  EXPECT_EQ(chime.PlayingInstances(), 0);
  EXPECT_EQ(view->FreeSfxPlayerCount(), 10u) << "the pool keeps its new player";
  EXPECT_EQ(view->PlayingSfxPlayerCount(), 0u);
}

TEST_F(AudioViewTest, SoundsOffStopsAtOnceButCountsFreeOnlyWithTheirTimers) {
  view->SetSfxEnabled(true);
  SoundEffect chime("chime", 2);
  view->PlaySfx(chime);
  view->PlaySfx(chime);
  device.Take();

  // The device stops at once, but the instances and busy players stay counted until their timers
  // run out. Turning sounds on again therefore doesn't make room for another chime.
  view->SetSfxEnabled(false);
  EXPECT_EQ(device.Take(), (Calls{"stop sound 0", "stop sound 1"}));
  EXPECT_EQ(chime.PlayingInstances(), 2);
  EXPECT_EQ(view->PlayingSfxPlayerCount(), 2u);
  view->SetSfxEnabled(true);
  view->PlaySfx(chime);
  EXPECT_TRUE(device.Take().empty()) << "still at the limit";

  Run(0.5f);
  EXPECT_EQ(chime.PlayingInstances(), 0);
  view->PlaySfx(chime);
  EXPECT_EQ(device.Take().size(), 1u);
}

// Sounds are on and the limit isn't reached, so the refusal comes from the effect itself, before a
// player is taken from the pool.
TEST_F(AudioViewTest, AnEffectWithoutAClipNeverPlays) {
  view->SetSfxEnabled(true);
  SoundEffect silent("", 2);
  view->PlaySfx(silent);
  EXPECT_TRUE(device.calls.empty());
  EXPECT_EQ(silent.PlayingInstances(), 0);
  EXPECT_EQ(view->FreeSfxPlayerCount(), 9u);
}

TEST_F(AudioViewTest, TheLoadedTrackIsNeitherRestartedNorResumed) {
  view->SetMusicEnabled(true);
  view->PlayMusic("menu");
  view->PlayMusic("menu");
  EXPECT_EQ(device.Take(), (Calls{"music menu"}));

  // Stopping leaves the clip loaded, and PlayMusic compares with the loaded clip, not with what is
  // sounding; so asking for the same track again stays silent.
  view->StopMusic();
  view->PlayMusic("menu");
  EXPECT_EQ(device.Take(), (Calls{"stop music"})) << "stopped, but still the loaded clip";
  EXPECT_EQ(view->MusicAudioSource()->Clip(), "menu");

  view->PlayMusic("fight");
  view->PlayMusic("");
  EXPECT_EQ(device.Take(), (Calls{"music fight"}));

  view->ReplayMusic("fight");
  EXPECT_EQ(device.Take(), (Calls{"music fight"})) << "a replay starts the loaded clip again";

  view->SetMusicEnabled(false);
  view->PlayMusic("menu");
  view->ReplayMusic("menu");
  // Covers the switch-off as well: unlike turning sounds off, it sends no stop to the device, and
  // neither request after it gets through.
  EXPECT_TRUE(device.Take().empty());
}

TEST_F(AudioViewTest, TheControllerMakesItsOwnView) {
  const AudioController controller(audio.scene, audio.AudioViewPrefab());
  ASSERT_NE(controller.View(), nullptr);
  // The controller builds a second view in the same scene instead of taking over the fixture's.
  EXPECT_NE(controller.View(), view);
  EXPECT_EQ(controller.View()->FreeSfxPlayerCount(), 9u) << "each view has a pool of its own";
  EXPECT_EQ(view->FreeSfxPlayerCount(), 9u);
}

}  // namespace
}  // namespace zor::audio
