#pragma once

namespace engine {
class Content;
class ContentErrors;
}  // namespace engine

namespace zor::audio {

// The audio view, the service's settings record and the menu's audio settings panel.
void RegisterAudioServiceContent(engine::Content& content);
// The settings' audio view template must carry an AudioView at its root, and every clip they
// name must be a readable note list in the content's audio/ folder.
void CheckAudioServiceContent(const engine::Content& content, engine::ContentErrors& errors);

}  // namespace zor::audio
