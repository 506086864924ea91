/*
 * Declares the function that registers the audio components with a Content.
 */
#pragma once

namespace engine {
class Content;
}

namespace zor::audio {

void RegisterAudioContent(engine::Content& content);

}  // namespace zor::audio
