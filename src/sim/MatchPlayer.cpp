/*
 * Plays one seeded match of the real game from the start button to its end and returns what it
 * produced. The constructor loads the content and the scene; Play then reseeds that session and
 * steps it frame by frame. The view reads the screen, the bot decides from the view, the gestures
 * carry its decisions back as input, and the recorder fills the record from the game's events. The
 * recorder has to subscribe before the start button is tapped, since it learns of the match
 * through those events.
 */
#include "sim/MatchPlayer.h"

#include <memory>
#include <stdexcept>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/scene/GameObject.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/HUDUIView.h"
#include "game/features/units/UnitService.h"
#include "game/installers/FrameLoop.h"
#include "game/services/level/LevelServiceSaveData.h"
#include "game/services/level/LevelServiceSettings.h"
#include "game/services/ui/HUDUIService.h"
#include "sim/BotTable.h"
#include "sim/Gestures.h"
#include "sim/MatchRecorder.h"
#include "sim/MatchView.h"

namespace zor::sim {

namespace {

constexpr double kStepSeconds = 1.0 / 60.0;
constexpr const char* kStartButton = "Arena/Start";

std::uint64_t SplitMix64(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// At least 1, so the modulo in Play has a valid divisor even when the content has no level
// settings or an empty list.
int NumberOfLevels(installers::GameSession& session) {
  const auto settings = session.Scene().Context().content->All<level::LevelServiceSettings>();
  return settings.empty() || settings.front()->Levels().empty()
             ? 1
             : static_cast<int>(settings.front()->Levels().size());
}

}  // namespace

// Each mixing step can be undone, so distinct inputs give distinct outputs and no two matches of
// one run share a seed.
std::uint64_t MatchPlayer::MatchSeed(std::uint64_t runSeed, int match) {
  return SplitMix64(runSeed ^ SplitMix64(static_cast<std::uint64_t>(match)));
}

// The session is built with seed 0; Play gives it the match's own seed before the first frame.
MatchPlayer::MatchPlayer(const std::filesystem::path& contentDir)
    : _session(contentDir, 0),
      _platform(engine::AudioClipLibrary::Load(contentDir / "audio").Lengths()) {
  _session.SetScreenSize(_platform.ScreenSize());
  _session.SetAudioDevice(_platform.Audio());
}

MatchRecord MatchPlayer::Play(const MatchSetup& setup) {
  MatchRecord record;
  record.match = setup.match;
  record.matches = setup.matches;
  record.runSeed = setup.runSeed;
  record.bot = std::string(setup.bot->name);
  record.seed = MatchSeed(setup.runSeed, setup.match);

  ScratchDataFolder data;
  level::LevelServiceSaveData().SetLevel(setup.match);  // the profile has finished `match` matches
  _session.Reseed(record.seed);
  // With 3 levels, match 4 is played on level 1.
  record.level = setup.match % NumberOfLevels(_session);
  Gestures gestures;
  installers::FrameLoop loop(_session, _platform, gestures);
  const auto step = [&loop] { loop.RunFrame(); };
  step();  // the installer starts its services in the first frame
  MatchView view(_session);
  view.SetStepper(step);
  MatchRecorder recorder(view, record);
  const std::unique_ptr<Bot> bot = setup.bot->make(SplitMix64(record.seed));

  const engine::Transform* start = view.Hud().GetHUDUIView()->GetTransform().Find(kStartButton);
  const std::optional<glm::vec2> startPoint =
      start != nullptr ? view.PressPoint(start->GetGameObject()) : std::nullopt;
  if (!startPoint) throw std::runtime_error("the main menu shows no start button to press");
  gestures.Tap(*startPoint);

  int frames = 0;
  while (!recorder.Ended()) {
    // Tested after the loop condition, so a match that ends exactly on frame 108000 still counts.
    if (frames == kMaxFrames) {
      const units::UnitService& units = view.Units();
      const char* phase = units.IsFightActive() ? "fight"
                          : units.IsWaveOver()  ? "walk to the line-up"
                                                : "wave";
      throw std::runtime_error("did not end within " + std::to_string(kMaxFrames) +
                               " frames (round " + std::to_string(units.CurrentRound()) + ", " +
                               phase + ", " + std::to_string(units.FightUnits().size()) +
                               " against " + std::to_string(units.EnemyUnits().size()) + " units)");
    }
    step();
    ++frames;
    view.NewFrame();
    // The bot decides again only when its earlier gestures are played out, so a new decision never
    // lands in the middle of a drag.
    if (gestures.Idle() && !recorder.Ended()) bot->Think(view, gestures);
  }
  // The setup frame before the loop is not counted: 5400 counted frames give 90 seconds.
  record.seconds = frames * kStepSeconds;
  return record;
}

}  // namespace zor::sim
