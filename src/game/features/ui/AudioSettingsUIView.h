#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Ref.h"
#include "framework/ui/View.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace zor::audio {
class IAudioService;
}

namespace zor::ui {

// The settings button of the main menu and the panel it opens, with the Music and Sounds
// switches. Each switch flips the audio service's setting, which saves it. Whoever makes the
// panel binds the audio service to it; unbound, the switches do nothing.
class AudioSettingsUIView : public core::View {
 public:
  void Bind(audio::IAudioService* audioService) { _audioService = audioService; }

  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;
  void Awake() override;

  void OpenPanel();
  void ClosePanel();
  void ToggleMusic();
  void ToggleSounds();
  [[nodiscard]] bool IsPanelOpen() const;

 private:
  void ShowSwitches();
  void ShowSwitch(bool on, engine::ui::Text* text, engine::ui::Image* image) const;

  audio::IAudioService* _audioService = nullptr;
  engine::Ref<engine::ui::Button> _openButton;
  engine::Ref<engine::GameObject> _panel;
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::ui::Button> _musicButton;
  engine::Ref<engine::ui::Text> _musicStateText;
  engine::Ref<engine::ui::Image> _musicStateImage;
  engine::Ref<engine::ui::Button> _soundsButton;
  engine::Ref<engine::ui::Text> _soundsStateText;
  engine::Ref<engine::ui::Image> _soundsStateImage;
  glm::vec4 _onColor{0.3f, 0.75f, 0.34f, 1.0f};
  glm::vec4 _offColor{0.55f, 0.55f, 0.6f, 1.0f};
};

}  // namespace zor::ui
