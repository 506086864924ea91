#pragma once

#include <cstdio>

namespace zor::sim {

// "[#######.......]  37/100 matches" redrawn in place on standard error, only when that is a
// terminal (a log file gets no bar).
class ProgressBar {
 public:
  explicit ProgressBar(int total);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  void Show(int done);

 private:
  int _total;
  bool _shown;
};

}  // namespace zor::sim
