/*
 * Loads a small content folder and checks that images naming a sprite without a file in the
 * sprites folder are reported with file, path and rule. Load and CheckImageSprites write to the
 * same ContentErrors, so the final count covers both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/Content.h"
#include "engine/content/EngineComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageSpriteCheck.h"
#include "support/TempFolder.h"

namespace engine::ui {
namespace {

TEST(ImageSpriteCheckTest, NamesImagesWhoseSpriteIsNotInTheSpritesFolder) {
  TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "sprites");
  // The test rests on the file's name alone, so the sprite is an empty object.
  std::ofstream(folder.Path() / "sprites" / "heart_full.json") << "{}";
  std::ofstream(folder.Path() / "PFB_Hearts.json") << R"({"object": {"name": "Hearts", "children": [
      {"name": "Full", "components": [{"type": "RectTransform"}, {"type": "Image", "_sprite": "heart_full"}]},
      {"name": "Plain", "components": [{"type": "Image"}]},
      {"name": "Framed", "components": [{"type": "RectTransform"}, {"type": "FramedImage", "_sprite": "frame"}]},
      {"name": "Row", "children": [{"name": "Empty", "components": [
        {"type": "RectTransform"}, {"type": "Image", "_sprite": "heart_emtpy"}]}]}]}})";
  struct FramedImage : Image {};  // a kind of image another layer registers
  Content content;
  RegisterEngineComponents(content.Components());
  // Registered before Load, which meets this type name in the prefab. Its sprite is checked like
  // that of a plain Image, so derived types are covered too.
  content.Components().Register<FramedImage>("FramedImage");
  ContentErrors errors;
  ASSERT_TRUE(content.Load(folder.Path(), errors)) << errors.Format();

  CheckImageSprites(content, errors);
  // Full names a sprite that exists and Plain names none, so neither is a fault. In both faulty
  // objects the image is component 1 because a RectTransform comes first.
  ASSERT_EQ(errors.Faults().size(), 2u) << errors.Format();
  EXPECT_EQ(errors.Faults()[0].path, "object.children[2].components[1]._sprite");
  const ContentErrors::Fault& fault = errors.Faults()[1];
  EXPECT_NE(fault.file.find("PFB_Hearts.json"), std::string::npos);
  EXPECT_EQ(fault.path, "object.children[3].children[0].components[1]._sprite");
  EXPECT_EQ(fault.rule, "unknown sprite \"heart_emtpy\"");
}

}  // namespace
}  // namespace engine::ui
