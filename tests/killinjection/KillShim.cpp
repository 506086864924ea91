// Preloaded into the game by kill_injection: counts the writes, flushes and renames that reach
// files under $BATTALION_KILL_DIR and kills the process with SIGKILL at the one numbered
// $BATTALION_KILL_AT (1 is the first). A write is cut in half first, so the file is torn the way
// a stop in the middle of it leaves it. With $BATTALION_KILL_COUNT set to a file, the number of
// such calls is written there when the process ends normally.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::atomic<long> g_calls{0};

const char* Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0' ? value : nullptr;
}

bool UnderFolder(const char* path) {
  const char* folder = Env("BATTALION_KILL_DIR");
  return folder != nullptr && path != nullptr &&
         std::strncmp(path, folder, std::strlen(folder)) == 0;
}

bool FdUnderFolder(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[4096];
  const ssize_t length = ::readlink(link, target, sizeof target - 1);
  if (length <= 0) return false;
  target[length] = '\0';
  return UnderFolder(target);
}

// True when this call is the one to die at.
bool Due() {
  const long call = ++g_calls;
  const char* at = Env("BATTALION_KILL_AT");
  return at != nullptr && std::atol(at) == call;
}

[[noreturn]] void Die() {
  ::kill(::getpid(), SIGKILL);
  std::abort();  // not reached
}

template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

struct CountAtExit {
  ~CountAtExit() {
    if (const char* file = Env("BATTALION_KILL_COUNT")) {
      if (FILE* out = std::fopen(file, "w")) {
        std::fprintf(out, "%ld\n", g_calls.load());
        std::fclose(out);
      }
    }
  }
} g_countAtExit;

}  // namespace

extern "C" {

ssize_t write(int fd, const void* buffer, size_t count) {
  static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (FdUnderFolder(fd) && Due()) {
    real(fd, buffer, count / 2);
    Die();
  }
  return real(fd, buffer, count);
}

int fsync(int fd) {
  static const auto real = Next<int (*)(int)>("fsync");
  if (FdUnderFolder(fd) && Due()) Die();
  return real(fd);
}

int rename(const char* from, const char* to) {
  static const auto real = Next<int (*)(const char*, const char*)>("rename");
  if ((UnderFolder(from) || UnderFolder(to)) && Due()) Die();
  return real(from, to);
}

}  // extern "C"
