/*
 * Runs a piece of work in a forked child and brings its bytes back through a pipe. The child
 * works, writes and exits inside Start. The parent may gather bytes with Drain and must end with
 * one call of Finish, which closes the pipe and reaps the child.
 */
#include "sim/ForkedCopy.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zor::sim {
namespace {

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    // One write may take only part of the bytes: if 4 of 10 are taken, the next turn sends 6 from
    // offset 4.
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<ForkedCopy> ForkedCopy::Start(const std::function<Work()>& work, std::string& error) {
  int fds[2];
  if (pipe(fds) != 0) {
    error = std::string("cannot make a pipe: ") + std::strerror(errno);
    return std::nullopt;
  }
  // Whatever the parent has buffered would otherwise be written twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    error = std::string("cannot start a process: ") + std::strerror(errno);
    close(fds[0]);
    close(fds[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    close(fds[0]);
    const Work done = work();
    const bool sent = WriteAll(fds[1], done.bytes);
    close(fds[1]);
    // Code 0 needs both a full send and work that went well; Finish reads it back as succeeded.
    _exit(sent && done.succeeded ? 0 : 1);
  }
  // The parent must drop its write end, or its reads would never come to the end of the data.
  close(fds[1]);
  return ForkedCopy(pid, fds[0]);
}

bool ForkedCopy::Drain() {
  char buffer[4096];
  const ssize_t n = read(_pipe, buffer, sizeof buffer);
  if (n > 0) {
    _bytes.append(buffer, static_cast<std::size_t>(n));
    return false;
  }
  // A read of 0 bytes means the end of the pipe. An interrupted read gives false so that the
  // caller tries again; any other error also ends the reading.
  return n == 0 || errno != EINTR;
}

ForkedCopy::Ending ForkedCopy::Finish() {
  // Reading to the end comes before waiting: a child with more bytes than the pipe holds blocks in
  // write until they are read, so waiting first would hang both.
  while (!Drain()) {
  }
  close(_pipe);
  int status = 0;
  while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
  }
  Ending ending;
  ending.bytes = std::move(_bytes);
  ending.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (WIFSIGNALED(status)) ending.signal = WTERMSIG(status);
  return ending;
}

}  // namespace zor::sim
