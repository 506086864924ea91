/*
 * Checks the conversions between colours held as four floats, hex text and four bytes, including
 * text that must be refused and channels outside 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/render/Color.h"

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
      // The message must hold the refused text in double quotes, not just say that something was
      // wrong.
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + bad + "\""), std::string::npos)
          << e.what();
    }
  }
}

TEST(ColorTest, BytesRoundLikeLroundAndClamp) {
  // Every step and the floats on either side of each half-way point between steps.
  for (int step = 0; step < 255; ++step) {
    const float half = (static_cast<float>(step) + 0.5f) / 255.0f;
    // std::lround on the scaled float is the reference, with halves going away from zero, so a
    // rounding that errs right beside a half-way point shows here.
    for (const float channel : {static_cast<float>(step) / 255.0f, std::nextafter(half, 0.0f), half,
                                std::nextafter(half, 1.0f)}) {
      const auto expected = static_cast<std::uint8_t>(std::lround(channel * 255.0f));
      // The channels are converted side by side: each must round alike.
      EXPECT_EQ(ToRgba8({channel, channel, channel, channel}),
                (Rgba8{expected, expected, expected, expected}))
          << channel;
    }
  }
  // NaN compares false with any bound, so a clamp has to deal with it on purpose: it must come out
  // as 0.
  EXPECT_EQ(ToRgba8({-0.5f, 1.5f, 1.0f, std::nanf("")}), (Rgba8{0, 255, 255, 0}));
  EXPECT_EQ(ToRgba8({std::nanf(""), -0.0f, 2.0f, -1e30f}), (Rgba8{0, 0, 255, 0}));
}

}  // namespace
}  // namespace engine
