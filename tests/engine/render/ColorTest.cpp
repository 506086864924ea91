#include "engine/render/Color.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(ColorTest, ParsesHexWithAndWithoutAlpha) {
  EXPECT_EQ(ColorFromHex("#ff8000"), (Color{1.0f, 128.0f / 255, 0.0f, 1.0f}));
  EXPECT_EQ(ColorFromHex("#FF800040").w, 64.0f / 255);
  EXPECT_EQ(ColorToHex(ColorFromHex("#12abef80")), "#12abef80");
}

TEST(ColorTest, RejectsMalformedHexNamingIt) {
  for (const char* bad : {"", "ff8000", "#ff800", "#ff80000", "#gg0000", "#ff8000zz"}) {
    try {
      ColorFromHex(bad);
      ADD_FAILURE() << "accepted " << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + bad + "\""), std::string::npos)
          << e.what();
    }
  }
}

}  // namespace
}  // namespace engine
