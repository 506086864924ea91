#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.h"

namespace engine {

class IAudioDevice;

// A sound player on a scene object, driving the scene's audio device: its music player
// (`_music`; the device loops music) or a sound-effect player of its own, numbered on first
// use and freed with the component. Without a device in the scene context it plays nothing
// and every clip is 0 seconds long. Several may sit on one object.
class AudioSource final : public Component {
 public:
  ~AudioSource() override;

  void Describe(Fields& fields) override;

  [[nodiscard]] bool IsMusic() const { return _music; }
  void SetMusic(bool music) { _music = music; }
  // The loaded clip, named as in content/audio/ without ".json"; empty when none.
  [[nodiscard]] const std::string& Clip() const { return _clip; }
  void SetClip(std::string clip) { _clip = std::move(clip); }
  // Seconds of the loaded clip.
  [[nodiscard]] float ClipLength() const;

  // Starts the loaded clip from its beginning; the clip stays loaded after Stop.
  void Play();
  void Stop();

 private:
  [[nodiscard]] IAudioDevice* Device() const;
  [[nodiscard]] int Player();

  bool _music = false;
  std::string _clip;
  int _player = -1;  // the device's sound-effect player, once taken
};

}  // namespace engine
