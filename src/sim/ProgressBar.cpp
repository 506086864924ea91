/*
 * Draws a text progress bar on standard error by returning to the line's start and writing over
 * it, and does nothing when that is not a terminal.
 */
#include "sim/ProgressBar.h"

#include <unistd.h>

#include <string>

namespace zor::sim {

namespace {

constexpr int kWidth = 40;

}  // namespace

ProgressBar::ProgressBar(int total) : _total(total), _shown(isatty(STDERR_FILENO) == 1) { Show(0); }

// Returns to the line's start and erases it, so later output begins on an empty line.
ProgressBar::~ProgressBar() {
  if (_shown) std::fputs("\r\033[K", stderr);
}

void ProgressBar::Show(int done) {
  if (!_shown) return;
  // 37 of 100 gives 1480 / 100 = 14 marks and 26 dots. A total of 0 shows a full bar and avoids
  // dividing by zero; done must stay within 0 to the total.
  const int filled = _total > 0 ? done * kWidth / _total : kWidth;
  const std::string bar = std::string(static_cast<size_t>(filled), '#') +
                          std::string(static_cast<size_t>(kWidth - filled), '.');
  std::fprintf(stderr, "\r[%s] %d/%d matches", bar.c_str(), done, _total);
  std::fflush(stderr);
}

}  // namespace zor::sim
