#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "backends/headless/HeadlessPlatform.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/DataFolder.h"
#include "game/content/CheckContent.h"
#include "game/installers/GameSession.h"

namespace {

constexpr int kUsageError = 2;

int RunHeadless(const zor::app::Options& options) {
  zor::installers::GameSession session(options.contentDir, options.seed);
  backends::HeadlessPlatform platform(
      engine::AudioClipLibrary::Load(options.contentDir / "audio").Lengths());
  session.SetScreenSize(platform.ScreenSize());
  for (int frame = 0; frame < *options.frames; ++frame) {
    if (!platform.PollEvents(session.Input())) {
      break;
    }
    session.Step();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  zor::app::Options options;
  std::string error;
  if (!zor::app::CommandLine::Parse(args, BATTALION_SOURCE_CONTENT, options, error)) {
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
  if (options.dataDir) {
    engine::DataFolder::SetPath(*options.dataDir);
  }
  if (!options.headless) {
    std::cerr << "battalion: the game window comes in a later version; for now run "
                 "battalion --headless --frames N\n";
    return 1;
  }
  try {
    return RunHeadless(options);
  } catch (const std::exception& failure) {
    std::cerr << "battalion: " << failure.what() << "\n";
    return 1;
  }
}
