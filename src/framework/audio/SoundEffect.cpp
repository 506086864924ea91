/*
 * Exposes the clip and the cap as fields; the playing count is not one.
 */
#include "framework/audio/SoundEffect.h"

#include "engine/scene/Fields.h"

namespace zor::audio {

void SoundEffect::Describe(engine::Fields& fields) {
  fields.Field("_audioClip", _audioClip);
  fields.Field("_maxInstances", _maxInstances);
}

}  // namespace zor::audio
