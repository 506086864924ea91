#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace zor::sim {

// A copy of this process, forked to do one piece of work and hand back what it made through a
// pipe. The copy leaves nothing behind: it runs no exit handlers and flushes none of the
// parent's output.
class ForkedCopy {
 public:
  // What the copy's work made, and whether it went well.
  struct Work {
    std::string bytes;
    bool succeeded = true;
  };
  struct Ending {
    std::string bytes;
    bool succeeded = false;  // the work said so, everything was sent and the copy exited 0
    int signal = 0;          // the signal the copy died of, if it did
  };

  // The copy runs `work` and exits; empty with the reason in `error` if it cannot be started.
  static std::optional<ForkedCopy> Start(const std::function<Work()>& work, std::string& error);

  [[nodiscard]] int Pipe() const { return _pipe; }
  // Reads what is there; true once the copy closed its end.
  bool Drain();
  // Reads the rest, waits for the copy to end and says how it ended.
  Ending Finish();

 private:
  ForkedCopy(pid_t pid, int pipe) : _pid(pid), _pipe(pipe) {}

  pid_t _pid;
  int _pipe;
  std::string _bytes;
};

}  // namespace zor::sim
