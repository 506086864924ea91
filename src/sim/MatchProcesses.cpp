#include "sim/MatchProcesses.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

namespace zor::sim {

namespace {

// A child's first byte says how it went; the rest is the line or the fault.
constexpr char kOk = '+';
constexpr char kFailed = '!';

struct Child {
  pid_t pid = -1;
  int pipe = -1;
  std::size_t index = 0;
  std::string bytes;
};

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

[[noreturn]] void PlayInChild(MatchPlayer& player, const MatchSetup& setup, int fd) {
  std::string message;
  try {
    message = kOk + player.Play(setup).ToJsonLine();
  } catch (const std::exception& failure) {
    message = kFailed + std::string("match ") + std::to_string(setup.match) + ": " + failure.what();
  }
  const bool sent = WriteAll(fd, message);
  close(fd);
  // No exit handlers and no buffered output of the parent's: the parent writes the results.
  _exit(sent && message[0] == kOk ? 0 : 1);
}

std::optional<Child> Start(MatchPlayer& player, const MatchSetup& setup, std::size_t index,
                           std::string& error) {
  int fds[2];
  if (pipe(fds) != 0) {
    error = std::string("cannot make a pipe for a match: ") + std::strerror(errno);
    return std::nullopt;
  }
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    error = std::string("cannot start a process for a match: ") + std::strerror(errno);
    close(fds[0]);
    close(fds[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    close(fds[0]);
    PlayInChild(player, setup, fds[1]);
  }
  close(fds[1]);
  return Child{pid, fds[0], index, {}};
}

// Reads what is there; true once the child closed its end.
bool Drain(Child& child) {
  char buffer[4096];
  const ssize_t n = read(child.pipe, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return false;
  if (n > 0) {
    child.bytes.append(buffer, static_cast<std::size_t>(n));
    return false;
  }
  return true;
}

// Waits for the child and turns what it sent into a line or a fault.
bool Finish(Child& child, const MatchSetup& setup, std::string& line, std::string& error) {
  close(child.pipe);
  int status = 0;
  while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!child.bytes.empty() && child.bytes[0] == kOk && WIFEXITED(status) &&
      WEXITSTATUS(status) == 0) {
    line = child.bytes.substr(1);
    return true;
  }
  if (!child.bytes.empty() && child.bytes[0] == kFailed) {
    error = child.bytes.substr(1);
  } else if (WIFSIGNALED(status)) {
    error = "match " + std::to_string(setup.match) + ": the process died of signal " +
            std::to_string(WTERMSIG(status));
  } else {
    error = "match " + std::to_string(setup.match) + ": the process ended without a result";
  }
  return false;
}

}  // namespace

bool MatchProcesses::Run(const std::vector<MatchSetup>& setups, int jobs,
                         const std::function<void(std::size_t, const std::string&)>& done,
                         std::string& error) {
  if (setups.empty()) return true;
  std::optional<MatchPlayer> player;
  try {
    player.emplace(setups.front().contentDir);
  } catch (const std::exception& failure) {
    error = failure.what();
    return false;
  }
  std::vector<Child> running;
  std::vector<std::optional<std::string>> lines(setups.size());
  std::size_t next = 0, emitted = 0;
  bool ok = true;
  while (emitted < setups.size() && (ok || !running.empty())) {
    while (ok && next < setups.size() && static_cast<int>(running.size()) < jobs) {
      std::optional<Child> child = Start(*player, setups[next], next, error);
      if (!child) {
        ok = false;
        break;
      }
      running.push_back(std::move(*child));
      ++next;
    }
    if (running.empty()) break;
    std::vector<pollfd> polls;
    for (const Child& child : running) polls.push_back({child.pipe, POLLIN, 0});
    if (poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) {
      error = std::string("cannot wait for the matches: ") + std::strerror(errno);
      ok = false;
    }
    for (std::size_t i = running.size(); i-- > 0;) {
      if (polls[i].revents == 0 || !Drain(running[i])) continue;
      std::string line, fault;
      const std::size_t index = running[i].index;
      if (Finish(running[i], setups[index], line, fault)) {
        lines[index] = std::move(line);
      } else if (ok) {
        ok = false;
        error = fault;
      }
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    }
    while (ok && emitted < setups.size() && lines[emitted]) {
      done(emitted, *lines[emitted]);
      lines[emitted].reset();
      ++emitted;
    }
  }
  return ok;
}

}  // namespace zor::sim
