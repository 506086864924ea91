#pragma once

#include <gtest/gtest.h>

#include "support/FreshFramework.h"
#include "support/TempDataFolder.h"

namespace zor::installers {

// A fixture for tests that start sessions: fresh framework lists and an empty data folder.
class FreshSessionTest : public ::testing::Test {
 protected:
  FreshSessionTest() { FreshFramework(); }
  ~FreshSessionTest() override { FreshFramework(); }

  TempDataFolder data;
};

}  // namespace zor::installers
