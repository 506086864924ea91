#pragma once

#include "engine/scene/Ref.h"
#include "framework/audio/AudioView.h"

namespace engine {
struct TemplateRef;
}

namespace zor::audio {

// Owns one audio view made from the given template when constructed.
class AudioController {
 public:
  explicit AudioController(const engine::TemplateRef& audioViewPrefab);

  [[nodiscard]] AudioView* View() const { return _audioView.Get(); }

 private:
  engine::Ref<AudioView> _audioView;
};

}  // namespace zor::audio
