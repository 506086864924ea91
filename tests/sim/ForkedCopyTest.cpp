/*
 * Runs small jobs in a forked copy of the process and checks what the parent gets back: the bytes
 * sent, whether the job called itself successful, and the signal that ended it, if any.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "sim/ForkedCopy.h"

namespace zor::sim {
namespace {

ForkedCopy::Ending RunInCopy(const std::function<ForkedCopy::Work()>& work) {
  std::string error;
  std::optional<ForkedCopy> copy = ForkedCopy::Start(work, error);
  // This check does not stop the helper, so a failed start falls through to an empty Ending.
  EXPECT_TRUE(copy) << error;
  return copy ? copy->Finish() : ForkedCopy::Ending{};
}

TEST(ForkedCopyTest, TheParentLearnsWhatTheCopyMadeAndHowItEnded) {
  // Larger than a pipe's buffer, so the copy blocks until the parent reads.
  const std::string large(200'000, 'x');
  struct Case {
    const char* name;
    std::function<ForkedCopy::Work()> work;
    std::string bytes;
    bool succeeded;
    int signal;
  };
  const Case cases[] = {
      {"succeeds",
       [] {
         return ForkedCopy::Work{"0.25", true};
       },
       "0.25", true, 0},
      {"sends more than a pipe holds",
       [&] {
         return ForkedCopy::Work{large, true};
       },
       large, true, 0},
      {"says it failed",
       [] {
         // Bytes sent by a job that reports failure must still arrive, with signal 0 because the
         // copy ended normally.
         return ForkedCopy::Work{"!broken", false};
       },
       "!broken", false, 0},
      {"dies of a signal",
       []() -> ForkedCopy::Work {
         // The copy inherits the parent's signal handling; restoring the default makes abort end
         // it by SIGABRT instead of first running an inherited handler.
         std::signal(SIGABRT, SIG_DFL);
         std::abort();
       },
       "", false, SIGABRT},
  };
  for (const Case& c : cases) {
    const ForkedCopy::Ending ending = RunInCopy(c.work);
    EXPECT_EQ(ending.bytes, c.bytes) << c.name;
    EXPECT_EQ(ending.succeeded, c.succeeded) << c.name;
    EXPECT_EQ(ending.signal, c.signal) << c.name;
  }
}

}  // namespace
}  // namespace zor::sim
