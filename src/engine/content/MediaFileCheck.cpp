/*
 * Loads each JSON file of the two media folders and discards what Load returns, keeping just the
 * faults. CheckEach catches inside its loop, so a broken file becomes an entry in errors and the
 * next one is still read; exceptions other than ContentError end the check.
 */
#include "engine/content/MediaFileCheck.h"

#include <string>

#include "engine/audio/NoteClip.h"
#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonFileList.h"
#include "engine/sprites/SpriteDescription.h"

namespace engine {

namespace {

template <class Read>
void CheckEach(const Content& content, const char* folder, Read read, ContentErrors& errors) {
  for (const std::filesystem::path& file : JsonFileList(content.Folder() / folder)) {
    const std::string shown = content.Shown(file);
    try {
      read(file, shown);
    } catch (const ContentError& fault) {
      // The reader's message starts with the name it was given; the fault line adds it again.
      std::string rule = fault.what();
      // The 2 covers the colon and space: "a.json: missing" shown as "a.json" leaves "missing".
      if (rule.starts_with(shown + ": ")) rule.erase(0, shown.size() + 2);
      errors.Error(shown, "", rule);
    }
  }
}

}  // namespace

void CheckMediaFiles(const Content& content, ContentErrors& errors) {
  CheckEach(
      content, "sprites",
      [](const auto& file, const std::string& shown) { SpriteDescription::Load(file, shown); },
      errors);
  CheckEach(
      content, "audio",
      [](const auto& file, const std::string& shown) { NoteClip::Load(file, shown); }, errors);
}

}  // namespace engine
