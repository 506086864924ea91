/*
 * Registers the AudioView component by name with the component registry of the given content.
 */
#include "framework/audio/AudioContent.h"

#include "engine/content/Content.h"
#include "framework/audio/AudioView.h"

namespace zor::audio {

void RegisterAudioContent(engine::Content& content) {
  content.Components().Register<AudioView>("AudioView");
}

}  // namespace zor::audio
