#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Sawtooth, Noise };

// A sound described as notes, synthesised once at start. File format (content/audio/*.json):
//   { "tempo": 120,                       beats per minute
//     "volume": 0.8,                      optional, whole clip, 0..1
//     "tracks": [ { "waveform": "square", sine | square | triangle | sawtooth | noise
//                   "volume": 0.5,        optional, 0..1
//                   "envelope": { "attack": 0.01, "decay": 0.05, "sustain": 0.6,
//                                 "release": 0.05 },   optional; seconds, sustain a level 0..1
//                   "notes": [ { "pitch": "C5", "length": 0.5, "volume": 1.0 }, ... ] } ] }
// A pitch is a note name with optional sharp or flat and an octave ("C4", "F#5", "Bb3"), or
// "rest". Lengths are in beats; a note's release happens inside its own length, so the clip
// lasts exactly as long as its longest track and loops without a gap.
class NoteClip {
 public:
  struct Envelope {
    float attack = 0.01f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
  };
  struct Note {
    float frequency = 0.0f;  // hertz; 0 is a rest
    float beats = 1.0f;
    float volume = 1.0f;
  };
  struct Track {
    Waveform waveform = Waveform::Sine;
    float volume = 1.0f;
    Envelope envelope;
    std::vector<Note> notes;
  };

  // `source` names the file in fault messages. Throws ContentError.
  static NoteClip Parse(const nlohmann::json& json, const std::string& source);
  static NoteClip Load(const std::filesystem::path& file,
                       const std::string& source = {});  // source: file

  // Hertz of a pitch name, 0 for "rest", -1 for a name that is not a pitch.
  static float PitchFrequency(const std::string& pitch);

  float Length() const;  // seconds
  // Mono 16-bit samples, Length() * sampleRate of them (rounded).
  std::vector<std::int16_t> Synthesize(int sampleRate) const;

  float tempo = 120.0f;
  float volume = 1.0f;
  std::vector<Track> tracks;
};

}  // namespace engine
