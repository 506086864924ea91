#pragma once

#include <gtest/gtest.h>

#include "support/ProcessState.h"
#include "support/TempDataFolder.h"

namespace zor::installers {

// A fixture for tests that start sessions: fresh process state and an empty data folder.
class FreshSessionTest : public ::testing::Test {
 protected:
  FreshSessionTest() { ResetProcessStateForTests(); }
  ~FreshSessionTest() override { ResetProcessStateForTests(); }

  TempDataFolder data;
};

}  // namespace zor::installers
