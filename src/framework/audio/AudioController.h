#pragma once

#include "engine/scene/Ref.h"
#include "framework/audio/AudioView.h"

namespace engine {
class Scene;
struct TemplateRef;
}  // namespace engine

namespace zor::audio {

// Owns one audio view made from the given template in the scene when constructed.
class AudioController {
 public:
  AudioController(engine::Scene& scene, const engine::TemplateRef& audioViewPrefab);

  [[nodiscard]] AudioView* View() const { return _audioView.Get(); }

 private:
  engine::Ref<AudioView> _audioView;
};

}  // namespace zor::audio
