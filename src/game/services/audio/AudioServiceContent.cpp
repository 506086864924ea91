/*
 * Registers the audio types with the content and checks what the audio settings refer to. The
 * check walks every settings record, looks for a file behind each named clip, and builds the view
 * template in a throwaway scene to see what its root carries. Faults are added to the caller's
 * list under the record's file and field, so one bad entry does not hide the others.
 */
#include "game/services/audio/AudioServiceContent.h"

#include <exception>
#include <filesystem>
#include <string>

#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "framework/audio/AudioContent.h"
#include "framework/audio/AudioView.h"
#include "game/features/ui/AudioSettingsUIView.h"
#include "game/services/audio/AudioServiceSettings.h"

namespace zor::audio {
namespace {

// Adds a fault when the clip has no file: "battle" is looked for as audio/battle.json under the
// content folder.
void CheckClip(const engine::Content& content, const std::string& settingsFile,
               const std::string& field, const std::string& clip, engine::ContentErrors& errors) {
  if (clip.empty()) return;  // plays nothing
  const std::filesystem::path file = content.Folder() / "audio" / (clip + ".json");
  // Whether it reads as a note list is the media check's to say, once for each file.
  if (!std::filesystem::is_regular_file(file)) {
    errors.Error(settingsFile, field,
                 "no clip \"" + clip + "\" (" + file.string() + " is missing)");
  }
}

}  // namespace

void RegisterAudioServiceContent(engine::Content& content) {
  RegisterAudioContent(content);
  content.RegisterRecord<AudioServiceSettings>();
  content.Components().Register<ui::AudioSettingsUIView>("AudioSettingsUIView");
}

void CheckAudioServiceContent(const engine::Content& content, engine::ContentErrors& errors) {
  // One scratch scene serves all the records and is separate from the running game, so the views
  // built here never reach the player.
  engine::Scene scratch;
  scratch.Context().content = &content;
  for (const std::shared_ptr<AudioServiceSettings>& settings :
       content.All<AudioServiceSettings>()) {
    const std::string file = content.FileOf(*settings);
    CheckClip(content, file, "_fightMusic", settings->FightMusic(), errors);
    CheckClip(content, file, "_menuMusic", settings->MenuMusic(), errors);
    for (const auto& [name, effect] : settings->SoundEffects()) {
      // The fault names the nested field, for example "_onMergedSfx._audioClip".
      CheckClip(content, file, std::string(name) + "._audioClip", effect->AudioClip(), errors);
    }
    if (!settings->AudioViewPrefab()) continue;  // Validate has named it
    try {
      engine::GameObject& root = scratch.Instantiate(settings->AudioViewPrefab());
      if (root.GetComponent<AudioView>() == nullptr) {
        errors.Error(
            file, "_audioViewPrefab",
            "template \"" + settings->AudioViewPrefab().name + "\" needs an AudioView at its root");
      }
      // Removes the trial view before the next record is checked, so that instances do not pile up
      // in the scratch scene.
      scratch.Destroy(root);
      scratch.FlushDestroyed();
    } catch (const std::exception&) {
      // the loader has named this template's faults already
    }
  }
}

}  // namespace zor::audio
