/*
 * Loads the authored sprites and sounds from the content folder and checks the data in them, not
 * just that loading works. Each test first looks up the names it needs and then walks everything
 * its library holds, so an asset missing from the name lists still gets the paint or loudness
 * check. Sprites are rasterized and clips synthesized in memory; nothing is drawn on a screen or
 * played.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/sprites/SpriteLibrary.h"
#include "engine/sprites/SpriteRasterizer.h"

namespace engine {
namespace {

const std::filesystem::path kContent = BATTALION_CONTENT_DIR;

TEST(AuthoredMediaTest, EverySpriteLoadsAndPaintsSomething) {
  const SpriteLibrary library = SpriteLibrary::Load(kContent / "sprites");
  const char* needed[] = {"icon_bumper_left",
                          "icon_bumper_right",
                          "icon_bumper_tape_left",
                          "icon_bumper_tape_right",
                          "icon_switch",
                          "icon_economy",
                          "icon_swordsman",
                          "icon_pikeman",
                          "icon_shield",
                          "icon_archer",
                          "icon_priest",
                          "icon_rogue",
                          "icon_wall",
                          "icon_health",
                          "icon_damage",
                          "icon_spawner",
                          "unit_card",
                          "heart_full",
                          "heart_empty",
                          "button",
                          "panel",
                          "gold_pack_small",
                          "gold_pack_medium",
                          "gold_pack_large"};
  for (const char* name : needed) EXPECT_NE(library.Find(name), nullptr) << name;
  // The number is padded to two digits: 3 looks for profile_icon_03 and 12 for profile_icon_12.
  for (int i = 1; i <= 12; ++i) {
    const std::string name = "profile_icon_" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    EXPECT_NE(library.Find(name), nullptr) << name;
  }
  for (const auto& [name, sprite] : library.Sprites()) {
    const Image image = SpriteRasterizer::Rasterize(sprite);
    size_t opaque = 0;  // pixels with some paint
    // Pixels are four bytes each with alpha last, so the walk visits bytes 3, 7, 11 and so on. An
    // alpha of 16 or less, such as a faint edge, does not count as paint.
    for (size_t i = 3; i < image.rgba.size(); i += 4) opaque += image.rgba[i] > 16 ? 1 : 0;
    // Size / 4 is the pixel count and / 10 a tenth of it: a 64 x 64 image has 16384 bytes, so at
    // least 410 pixels must be painted.
    EXPECT_GT(opaque, image.rgba.size() / 4 / 10) << name << " is nearly empty";
  }
}

TEST(AuthoredMediaTest, TheGameSoundsLoadWithSensibleLengths) {
  const AudioClipLibrary library = AudioClipLibrary::Load(kContent / "audio");
  // A missing clip gives -1, which fails every lower bound below. An upper bound alone would
  // accept it, so each one is paired with a lower bound.
  const auto length = [&](const char* name) {
    const auto found = library.Clips().find(name);
    return found == library.Clips().end() ? -1.0f : found->second.Length();
  };
  EXPECT_GT(length("menu_music"), 10.0f);
  EXPECT_GT(length("fight_music"), 10.0f);
  EXPECT_GT(length("gold_chime"), 0.1f);
  EXPECT_LT(length("gold_chime"), 1.0f);
  EXPECT_GT(length("click"), 0.0f);
  EXPECT_LT(length("click"), 0.2f);
  // Game sounds are short enough not to blur into each other; the stings say the result.
  const struct {
    const char* clip;
    float shortest, longest;
  } effects[] = {{"bump", 0.05f, 0.3f},       {"fight_hit", 0.03f, 0.2f},
                 {"merge", 0.2f, 0.8f},       {"class_change", 0.2f, 0.8f},
                 {"unit_added", 0.1f, 0.4f},  {"victory_sting", 0.6f, 2.5f},
                 {"defeat_sting", 0.6f, 2.5f}};
  for (const auto& effect : effects) {
    EXPECT_GE(length(effect.clip), effect.shortest) << effect.clip;
    EXPECT_LE(length(effect.clip), effect.longest) << effect.clip;
  }
  for (const auto& [name, clip] : library.Clips()) {
    const std::vector<std::int16_t> samples = clip.Synthesize(8000);
    int peak = 0;
    // Widening to int first lets the lowest sample, -32768, become 32768, which no 16-bit value
    // can hold.
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(int{s}));
    EXPECT_GT(peak, 3000) << name << " is nearly silent";
    // 32767 is the largest 16-bit sample, so a peak that reaches it counts as cut off.
    EXPECT_LT(peak, 32767) << name << " clips";
  }
}

}  // namespace
}  // namespace engine
