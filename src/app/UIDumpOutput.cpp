/*
 * Writes the session's scene out as a UI dump when the options name a file; with no file asked for
 * it counts as success.
 */
#include "app/UIDumpOutput.h"

#include <iostream>
#include <string>

#include "app/CommandLine.h"
#include "engine/ui/UIDump.h"
#include "game/installers/GameSession.h"

namespace zor::app {

bool WriteUIDumpIfAsked(const Options& options, installers::GameSession& session) {
  if (!options.uiDump) return true;
  std::string error;
  if (engine::ui::WriteUIDump(session.Scene(), *options.uiDump, error)) return true;
  std::cerr << "battalion: " << error << "\n";
  return false;
}

}  // namespace zor::app
