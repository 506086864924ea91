/*
 * Plays named clips through SDL_mixer. Open starts one background task per clip that synthesises
 * it into an in-memory WAV file; the first play of a clip collects that result and turns it into a
 * mixer chunk, which later plays reuse. Length queries read the stored length, so they do not wait
 * for synthesis. Music and effects share the chunks but use separate mixer channels.
 */
#include "backends/sdl/SdlAudioDevice.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Log.h"

namespace backends {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kMusicChannel = 0;

// Appends the low `bytes` bytes of value, lowest first, as WAV requires: 44100 is 0xAC44, so four
// bytes come out as 44 AC 00 00.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A mono 16-bit WAV file in memory, which the mixer converts to the device's format.
std::vector<std::uint8_t> Wav(const std::vector<std::int16_t>& samples) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> wav;
  wav.reserve(44 + dataBytes);
  const auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
  tag("RIFF");
  // The size field leaves out the tag and itself, 8 of the 44 header bytes: 100 samples make 200
  // data bytes, a field of 236 and a file of 244.
  Put(wav, 36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  Put(wav, 16, 4);
  Put(wav, 1, 2);  // PCM
  Put(wav, 1, 2);  // mono
  Put(wav, kSampleRate, 4);
  // Bytes per second, then bytes per sample frame, then bits per sample.
  Put(wav, kSampleRate * 2, 4);
  Put(wav, 2, 2);
  Put(wav, 16, 2);
  tag("data");
  Put(wav, dataBytes, 4);
  for (std::int16_t s : samples) Put(wav, static_cast<std::uint16_t>(s), 2);
  return wav;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(const engine::AudioClipLibrary& clips,
                                                     std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no sound device: ") + SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    error = std::string("no sound device: ") + Mix_GetError();
    // Undoes the init above, since no device object exists yet whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  device->_channels = Mix_AllocateChannels(10);
  Mix_ReserveChannels(1);  // the music channel is never picked for a free sound
  for (const auto& [name, clip] : clips.Clips()) {
    Clip& entry = device->_clips[name];
    entry.length = clip.Length();
    // The task captures its own copy of the clip, so it does not depend on the library outliving
    // it.
    entry.wav =
        std::async(std::launch::async, [clip = clip] { return Wav(clip.Synthesize(kSampleRate)); });
  }
  return device;
}

Mix_Chunk* SdlAudioDevice::Chunk(std::string_view name) {
  const auto found = _clips.find(name);
  if (found == _clips.end()) return nullptr;
  Clip& clip = found->second;
  // get() leaves the future invalid, so this block runs once per clip; a clip that failed stays
  // nullptr and is not tried or logged again.
  if (clip.wav.valid()) {
    const std::vector<std::uint8_t> wav = clip.wav.get();
    // The mixer decodes into its own buffer and the final 1 closes the stream, so wav may go at
    // the end of the block.
    clip.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (clip.chunk == nullptr) {
      engine::Log::Error("sound clip \"" + found->first +
                         "\" could not be prepared: " + Mix_GetError());
    }
  }
  return clip.chunk;
}

SdlAudioDevice::~SdlAudioDevice() {
  // Stops the channels first, so that none is playing a chunk as it is freed.
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : _clips) {
    if (clip.chunk != nullptr) Mix_FreeChunk(clip.chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const SdlAudioDevice::Clip* SdlAudioDevice::Find(std::string_view clip) const {
  const auto found = _clips.find(clip);
  return found == _clips.end() ? nullptr : &found->second;
}

bool SdlAudioDevice::HasClip(std::string_view clip) const { return Find(clip) != nullptr; }

float SdlAudioDevice::ClipLength(std::string_view clip) const {
  const Clip* found = Find(clip);
  return found == nullptr ? 0.0f : found->length;
}

void SdlAudioDevice::PlayMusic(std::string_view clip) {
  Mix_Chunk* chunk = Chunk(clip);
  if (chunk == nullptr) {
    // A missing clip silences the previous music instead of letting it play on.
    StopMusic();
    return;
  }
  Mix_PlayChannel(kMusicChannel, chunk, -1);
}

void SdlAudioDevice::StopMusic() { Mix_HaltChannel(kMusicChannel); }

void SdlAudioDevice::SetMusicPaused(bool paused) {
  if (paused) {
    Mix_Pause(kMusicChannel);
  } else {
    Mix_Resume(kMusicChannel);
  }
}

void SdlAudioDevice::PlaySound(int player, std::string_view clip) {
  if (player < 0) return;
  Mix_Chunk* chunk = Chunk(clip);
  if (chunk == nullptr) return;
  const int channel = player + 1;
  // Grows the channels on demand: player 12 needs channel 13, so 14 are allocated.
  if (channel >= _channels) _channels = Mix_AllocateChannels(channel + 1);
  Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudioDevice::StopSound(int player) {
  if (player >= 0 && player + 1 < _channels) Mix_HaltChannel(player + 1);
}

}  // namespace backends
