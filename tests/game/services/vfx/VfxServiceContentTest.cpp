/*
 * Writes three effect templates and one settings record into a temporary folder, runs CheckContent
 * over it and searches the printed report. Fields that name a faulty template, and the field that
 * is absent, must each give a line; a field naming the good template must give none.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/content/CheckContent.h"
#include "support/TempFolder.h"

namespace zor {
namespace {

TEST(VfxServiceContentTest, EveryEffectTemplateNeedsAViewWithItsEmitter) {
  TempFolder content;
  std::ofstream(content.Path() / "FX_Good.json") << R"({"object": {"name": "Good", "components": [
      {"type": "VfxView", "_particleSystem": "."}, {"type": "ParticleEmitter"}]}})";
  std::ofstream(content.Path() / "FX_NoView.json")
      << R"({"object": {"name": "NoView", "components": [
      {"type": "ParticleEmitter"}]}})";
  std::ofstream(content.Path() / "FX_NoEmitter.json")
      << R"({"object": {"name": "NoEmitter", "components": [
      {"type": "VfxView"}]}})";
  // The record has no _buildingMergePreviewVfxViewPrefab, which is what brings out the "must name
  // an effect template" line.
  std::ofstream(content.Path() / "VfxServiceSettings.json") << R"({"record": "VfxServiceSettings",
      "_cannonShootVfxViewPrefab": "FX_Good", "_buildingSetVfxViewPrefab": "FX_NoView",
      "_buildingEconomySetVfxViewPrefab": "FX_NoEmitter", "_wallHitVfxViewPrefab": "FX_Good",
      "_unitDieVfxViewPrefab": "FX_Good", "_buildingMergeVfxViewPrefab": "FX_Good"})";

  std::ostringstream out;
  // The result is 1 although three problems are expected below, so it is not a count of problems.
  EXPECT_EQ(CheckContent(content.Path(), out), 1);
  const std::string text = out.str();
  // Report lines start with the folder's own name and the file name, not the full path.
  const std::string file = (content.Path().filename() / "VfxServiceSettings.json").string() + ": ";
  for (const std::string& expected : std::vector<std::string>{
           file + "_buildingSetVfxViewPrefab: template \"FX_NoView\" needs a VfxView at its root",
           file + "_buildingEconomySetVfxViewPrefab: template \"FX_NoEmitter\" needs a VfxView at "
                  "its root",
           file + "_buildingMergePreviewVfxViewPrefab: must name an effect template",
       }) {
    EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\nall:\n"
                                                      << text;
  }
  EXPECT_EQ(text.find("_cannonShootVfxViewPrefab"), std::string::npos) << text;
}

}  // namespace
}  // namespace zor
