#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "framework/audio/AudioContent.h"
#include "framework/audio/AudioView.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "support/EngineContent.h"
#include "support/ProcessState.h"
#include "support/RecordingAudioDevice.h"

// A scene with a device that records every call and knows the clips "chime"
// (0.5 s), "menu" and "fight", and content holding the audio view template "PFB_AudioView".
// The framework's timers start fresh.
class AudioTestScene {
 public:
  AudioTestScene() {
    ResetProcessStateForTests();
    zor::core::ZorCoroutineRunner::Init();
    EXPECT_TRUE(content.loaded) << content.errors.Format();
    scene.Context().content = &content.content;
    scene.Context().audio = &device;
  }
  ~AudioTestScene() { ResetProcessStateForTests(); }
  AudioTestScene(const AudioTestScene&) = delete;
  AudioTestScene& operator=(const AudioTestScene&) = delete;

  [[nodiscard]] engine::TemplateRef AudioViewPrefab() const {
    return {"PFB_AudioView", content.content.FindTemplate("PFB_AudioView")};
  }
  // A frame of `seconds`, then an empty one in which timers that reached their length end.
  static void Run(float seconds) {
    zor::core::ZorCoroutineRunner::Tick(seconds);
    zor::core::ZorCoroutineRunner::Tick(0.0f);
  }

  EngineContent content{{{"PFB_AudioView.json", R"({"object": {"name": "AudioView",
      "components": [{"type": "AudioView", "_musicAudioSource": "Music", "_sfxAudioSourcePrefab": "Sfx"}],
      "children": [{"name": "Music", "components": [{"type": "AudioSource", "_music": true}]},
                   {"name": "Sfx", "components": [{"type": "AudioSource"}]}]}})"}},
                        zor::audio::RegisterAudioContent};
  RecordingAudioDevice device{{{"chime", 0.5f}, {"menu", 30.0f}, {"fight", 20.0f}}};
  engine::Scene scene;
};
