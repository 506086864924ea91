/*
 * Creates the audio view on construction and keeps a Ref to it.
 */
#include "framework/audio/AudioController.h"

namespace zor::audio {

AudioController::AudioController(engine::Scene& scene, const engine::TemplateRef& audioViewPrefab)
    : _audioView(AudioView::Create(scene, audioViewPrefab)) {}

}  // namespace zor::audio
