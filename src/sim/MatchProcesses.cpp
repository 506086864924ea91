/*
 * Runs a batch of matches in forked copies of one loaded game and hands their results on in order.
 * Run starts children until the job limit is reached, polls their pipes, collects the ones that
 * are done and emits lines as soon as every earlier line is out. A child reports through its pipe
 * with one status byte followed by text, which Finish turns back into a line or a fault. After the
 * first failure no child is started and no line is emitted, but the loop goes on until the running
 * ones are collected.
 */
#include "sim/MatchProcesses.h"

#include <poll.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>

#include "sim/ForkedCopy.h"

namespace zor::sim {

namespace {

// A child's first byte says how it went; the rest is the line or the fault.
constexpr char kOk = '+';
constexpr char kFailed = '!';

struct Child {
  ForkedCopy copy;
  std::size_t index = 0;
};

// The lambda is the child's work. An exception from Play is caught there and sent as text, so the
// parent can report the reason and not just a failed process.
std::optional<Child> Start(MatchPlayer& player, const MatchSetup& setup, std::size_t index,
                           std::string& error) {
  std::optional<ForkedCopy> copy = ForkedCopy::Start(
      [&]() -> ForkedCopy::Work {
        try {
          return {kOk + player.Play(setup).ToJsonLine(), true};
        } catch (const std::exception& failure) {
          return {
              kFailed + std::string("match ") + std::to_string(setup.match) + ": " + failure.what(),
              false};
        }
      },
      error);
  if (!copy) {
    error = "match " + std::to_string(setup.match) + ": " + error;
    return std::nullopt;
  }
  return Child{std::move(*copy), index};
}

// Waits for the child and turns what it sent into a line or a fault.
bool Finish(Child& child, const MatchSetup& setup, std::string& line, std::string& error) {
  const ForkedCopy::Ending ending = child.copy.Finish();
  const std::string& bytes = ending.bytes;
  // Both signs are needed: a child that sent '+' but did not end well falls through to the faults
  // below. "+{...}" becomes "{...}".
  if (!bytes.empty() && bytes[0] == kOk && ending.succeeded) {
    line = bytes.substr(1);
    return true;
  }
  if (!bytes.empty() && bytes[0] == kFailed) {
    error = bytes.substr(1);
  } else if (ending.signal != 0) {
    error = "match " + std::to_string(setup.match) + ": the process died of signal " +
            std::to_string(ending.signal);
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
  // Results wait here by setup index. If match 2 finishes before match 1, its line stays until
  // match 1 has been emitted.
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
    // Nothing runs when the first start fails, and a poll without descriptors or a timeout would
    // not return by itself.
    if (running.empty()) break;
    std::vector<pollfd> polls;
    for (const Child& child : running) polls.push_back({child.copy.Pipe(), POLLIN, 0});
    if (poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) {
      error = std::string("cannot wait for the matches: ") + std::strerror(errno);
      ok = false;
    }
    // Walks backwards because erasing entry i shifts only later entries, which are already
    // handled, so polls[i] and running[i] keep naming the same child.
    for (std::size_t i = running.size(); i-- > 0;) {
      if (polls[i].revents == 0 || !running[i].copy.Drain()) continue;
      std::string line, fault;
      const std::size_t index = running[i].index;
      if (Finish(running[i], setups[index], line, fault)) {
        lines[index] = std::move(line);
      } else if (ok) {
        // Only the first fault is reported; later ones are dropped.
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
