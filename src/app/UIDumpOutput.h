#pragma once

namespace zor::installers {
class GameSession;
}

namespace zor::app {

struct Options;

// Writes the session's visible UI to the --ui-dump file, if one was asked for. False, with the
// reason on the error stream, when it cannot be written.
bool WriteUIDumpIfAsked(const Options& options, installers::GameSession& session);

}  // namespace zor::app
