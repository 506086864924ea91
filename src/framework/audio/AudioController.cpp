#include "framework/audio/AudioController.h"

namespace zor::audio {

AudioController::AudioController(const engine::TemplateRef& audioViewPrefab)
    : _audioView(AudioView::Create(audioViewPrefab)) {}

}  // namespace zor::audio
