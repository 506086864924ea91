#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/IAudioDevice.h"

// A silent device that writes down what it was asked to do, one line a call:
// "music menu", "stop music", "pause music", "sound 3 chime", "stop sound 3".
class RecordingAudioDevice : public engine::IAudioDevice {
 public:
  explicit RecordingAudioDevice(std::map<std::string, float, std::less<>> clipLengths)
      : _clipLengths(std::move(clipLengths)) {}

  bool HasClip(std::string_view clip) const override { return _clipLengths.contains(clip); }
  float ClipLength(std::string_view clip) const override {
    const auto found = _clipLengths.find(clip);
    return found == _clipLengths.end() ? 0.0f : found->second;
  }
  bool IsSilent() const override { return true; }
  void PlayMusic(std::string_view clip) override { calls.push_back("music " + std::string(clip)); }
  void StopMusic() override { calls.push_back("stop music"); }
  void SetMusicPaused(bool paused) override {
    calls.push_back(paused ? "pause music" : "resume music");
  }
  void PlaySound(int player, std::string_view clip) override {
    calls.push_back("sound " + std::to_string(player) + " " + std::string(clip));
  }
  void StopSound(int player) override { calls.push_back("stop sound " + std::to_string(player)); }

  // The calls since the last Take, which forgets them.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(calls);
    return taken;
  }

  std::vector<std::string> calls;

 private:
  std::map<std::string, float, std::less<>> _clipLengths;
};
