/*
 * Turns the command line into one action and an exit status. The two simulate words are taken out
 * before the general parser sees the arguments; other command lines become an Options value whose
 * command is either answered at once or leads on to Play. Play takes the data folder's lock, then
 * runs headless or, in builds with SDL, in the window. Status 2 means the arguments could not be
 * used, 1 that a play run could not start or failed.
 */
#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/SimulateCommandLine.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/DataFolder.h"
#include "engine/core/DataFolderLock.h"
#include "framework/persistence/SaveFileStore.h"
#include "game/content/CheckContent.h"
#include "sim/SimulateRun.h"
#ifdef BATTALION_HAS_SDL
#include "app/WindowRun.h"
#endif

namespace {

constexpr int kUsageError = 2;

int Play(const zor::app::Options& options) {
  const std::filesystem::path& data = engine::DataFolder::Path();
  // A local of Play, so the lock object lives until the run has returned or thrown.
  const engine::DataFolderLock lock(data);
  if (lock.GetState() == engine::DataFolderLock::State::IN_USE) {
    std::cerr << "battalion: the data folder " << data.string()
              << " is in use by another copy of the game; close it or give another --data-dir\n";
    return 1;
  }
  // Without the lock (a folder that cannot be made or written) the game runs, and the saves
  // that fail say so on screen.
  if (lock.GetState() == engine::DataFolderLock::State::HELD) {
    // Done only while the lock is held, so that files another copy is still writing are not
    // deleted under it.
    engine::DataFolder::RemoveTemporaries(data / zor::persistence::kSaveFolder);
  }
  if (options.headless) {
    return zor::app::RunHeadless(options);
  }
#ifdef BATTALION_HAS_SDL
  return zor::app::RunWindow(options);
#else
  std::cerr << "battalion: this build has no window; run battalion --headless --frames N\n";
  return 1;
#endif
}

// One line naming the fault, no usage text: scripts running many shards read it.
int Simulate(std::span<const std::string_view> args, const std::filesystem::path& content) {
  std::string error;
  // main has already looked at args[0], so there is a first word to drop here.
  const auto rest = args.subspan(1);
  // Searched for before parsing, so --help wins even among arguments that would be refused.
  if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
    std::cout << zor::app::CommandLine::Usage();
    return 0;
  }
  if (args[0] == "simulate") {
    zor::sim::SimulateOptions options;
    if (zor::app::SimulateCommandLine::Parse(rest, content, options, error))
      return zor::sim::RunSimulate(options);
  } else {
    zor::sim::MergeOptions options;
    if (zor::app::SimulateCommandLine::ParseMerge(rest, options, error))
      return zor::sim::RunSimulateMerge(options);
  }
  std::cerr << "battalion " << args[0] << ": " << error << "\n";
  return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  // Skips argv[0], the program's own name; the views point into argv and copy no text.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const std::filesystem::path content = engine::ContentFolder::Default();
  if (!args.empty() && (args[0] == "simulate" || args[0] == "simulate-merge"))
    return Simulate(args, content);
  zor::app::Options options;
  std::string error;
  if (!zor::app::CommandLine::Parse(args, content, options, error)) {
    std::cerr << "battalion: " << error << "\n\n" << zor::app::CommandLine::Usage();
    return kUsageError;
  }
  switch (options.command) {
    case zor::app::Options::Command::Help:
      std::cout << zor::app::CommandLine::Usage();
      return 0;
    case zor::app::Options::Command::Version:
      std::cout << "battalion " << BATTALION_VERSION << "\n";
      return 0;
    case zor::app::Options::Command::CheckContent:
      return zor::CheckContent(options.contentDir, std::cout);
    case zor::app::Options::Command::Play:
      break;
  }
  // Must come before Play, whose first step reads DataFolder::Path().
  if (options.dataDir) {
    engine::DataFolder::SetPath(*options.dataDir);
  }
  try {
    return Play(options);
  } catch (const std::exception& failure) {
    std::cerr << "battalion: " << failure.what() << "\n";
    return 1;
  }
}
