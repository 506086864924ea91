/*
 * Checks where log lines go. While a LogCapture is alive it collects them in order, and a nested
 * one takes over until it is destroyed; with none alive, each message is written to stderr as its
 * level, a colon and the text.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"

namespace engine {
namespace {

TEST(LogTest, CaptureRecordsLevelAndTextInOrder) {
  LogCapture capture;
  Log::Info("loaded");
  Log::Warning("slow frame");
  Log::Error("Failed to save data to: /x");

  ASSERT_EQ(capture.Lines().size(), 3u);
  EXPECT_EQ(capture.Lines()[0].level, LogLevel::Info);
  EXPECT_EQ(capture.Lines()[0].text, "loaded");
  EXPECT_EQ(capture.Lines()[1].level, LogLevel::Warning);
  EXPECT_EQ(capture.Lines()[2].level, LogLevel::Error);
  EXPECT_EQ(capture.Lines()[2].text, "Failed to save data to: /x");
}

TEST(LogTest, NestedCaptureTakesLinesAndRestoresTheOuterOne) {
  LogCapture outer;
  {
    LogCapture inner;
    Log::Info("inner");
    EXPECT_EQ(inner.Lines().size(), 1u);
  }
  // The inner capture is gone by now, so this line has to reach the outer one again.
  Log::Info("outer");
  ASSERT_EQ(outer.Lines().size(), 1u);
  EXPECT_EQ(outer.Lines()[0].text, "outer");
}

TEST(LogTest, WithoutCaptureWritesOneLinePerMessageToStderr) {
  // No LogCapture may be alive in this test, or stderr would stay empty.
  testing::internal::CaptureStderr();
  Log::Warning("disk almost full");
  Log::Error("Error boom");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "warning: disk almost full\nerror: Error boom\n");
}

}  // namespace
}  // namespace engine
