/*
 * Turns a JSON score into 16-bit mono samples. Load passes the file's JSON to Parse, which checks
 * ranges and turns pitch names into hertz, so synthesis works on numbers alone. Synthesize adds
 * all tracks into one float buffer, shaping each note with its envelope and waveform, and converts
 * to integers last. Length sizes that buffer, so it has to agree with the way Synthesize lays
 * notes end to end.
 */
#include "engine/audio/NoteClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/constants.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/JsonObjectReader.h"

namespace engine {
namespace {

// Bounds a single note, while kMaxSeconds bounds the whole clip: at tempo 1 a note of 11 beats
// passes here but lasts 660 seconds and fails there.
constexpr float kMaxBeats = 10000.0f;
constexpr float kMaxSeconds = 600.0f;

Waveform ParseWaveform(const JsonObjectReader& track) {
  const std::string name = track.String("waveform", "sine");
  if (name == "sine") return Waveform::Sine;
  if (name == "square") return Waveform::Square;
  if (name == "triangle") return Waveform::Triangle;
  if (name == "sawtooth") return Waveform::Sawtooth;
  if (name == "noise") return Waveform::Noise;
  track.Fail("waveform",
             "unknown waveform \"" + name + "\" (sine, square, triangle, sawtooth, noise)");
}

// One period's shape at phase in [0, 1).
float Wave(Waveform waveform, float phase, std::uint32_t& noise) {
  switch (waveform) {
    case Waveform::Sine:
      return std::sin(glm::two_pi<float>() * phase);
    case Waveform::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle:
      // Rises from -1 at phase 0 to 1 at 0.5, then falls back towards -1; 0.25 and 0.75 both give
      // 0.
      return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Waveform::Sawtooth:
      return 2.0f * phase - 1.0f;
    case Waveform::Noise:
      // A fixed xorshift keeps the clip the same on every run.
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      // Dividing 32 bits by 2^31 gives 0 to 2, shifted to -1 to 1. The phase plays no part, so a
      // note's pitch does not change its noise.
      return static_cast<float>(noise) / 2147483648.0f - 1.0f;
  }
  return 0.0f;
}

// Level of the envelope `t` seconds into a note that sounds for `length` seconds.
float EnvelopeLevel(const NoteClip::Envelope& e, float t, float length) {
  // A note shorter than its release fades over its whole length: 0.03 s with a release of 0.05
  // starts fading at 0.
  const float releaseStart = std::max(0.0f, length - e.release);
  float level;
  // An attack of 0 never enters this branch, as `t` is not negative, so the division by it is not
  // reached; a decay of 0 skips the next branch likewise.
  if (t < e.attack) {
    level = t / e.attack;
  } else if (t < e.attack + e.decay) {
    // Falls from 1 to the sustain level: with sustain 0.6, halfway through the decay gives 1 - 0.4
    // * 0.5 = 0.8.
    level = 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
  } else {
    level = e.sustain;
  }
  // Scales the level instead of replacing it, so a release that overlaps the attack or decay
  // causes no jump.
  if (t >= releaseStart && e.release > 0.0f) {
    level *= std::max(0.0f, (length - t) / (length - releaseStart));
  }
  return level;
}

}  // namespace

float NoteClip::PitchFrequency(const std::string& pitch) {
  if (pitch == "rest") return 0.0f;
  // Semitones above C, because an octave starts at C; A and B are therefore the highest.
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') return -1.0f;
  int semitone = kSemitones[pitch[0] - 'A'];
  size_t at = 1;
  if (pitch[at] == '#') {
    ++semitone;
    ++at;
  } else if (pitch[at] == 'b') {
    // May go below 0, which lands in the octave beneath: "Cb4" becomes 59, the same as "B3".
    --semitone;
    ++at;
  }
  // Exactly one octave digit must remain, so "C#" and "C10" are both refused.
  if (at + 1 != pitch.size() || pitch[at] < '0' || pitch[at] > '8') return -1.0f;
  // "C4" gives 12 * 5 + 0 = 60, and "A4" gives 69, the 440 Hz reference of the next line.
  const int midi = 12 * (pitch[at] - '0' + 1) + semitone;
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

NoteClip NoteClip::Parse(const nlohmann::json& json, const std::string& source) {
  const JsonObjectReader root(json, source);
  NoteClip clip;
  clip.tempo = root.NumberIn("tempo", 1.0f, 1000.0f);
  clip.volume = root.NumberIn("volume", 0.0f, 1.0f, 1.0f);
  const size_t trackCount = root.Array("tracks").size();
  for (size_t t = 0; t < trackCount; ++t) {
    const JsonObjectReader trackJson = root.Element("tracks", t);
    Track track;
    track.waveform = ParseWaveform(trackJson);
    track.volume = trackJson.NumberIn("volume", 0.0f, 1.0f, 1.0f);
    if (trackJson.Has("envelope")) {
      const JsonObjectReader env = trackJson.Object("envelope");
      track.envelope.attack = env.NumberIn("attack", 0.0f, 10.0f, track.envelope.attack);
      track.envelope.decay = env.NumberIn("decay", 0.0f, 10.0f, track.envelope.decay);
      track.envelope.sustain = env.NumberIn("sustain", 0.0f, 1.0f, track.envelope.sustain);
      track.envelope.release = env.NumberIn("release", 0.0f, 10.0f, track.envelope.release);
      env.Finish();
    }
    const size_t noteCount = trackJson.Array("notes").size();
    for (size_t n = 0; n < noteCount; ++n) {
      const JsonObjectReader noteJson = trackJson.Element("notes", n);
      Note note;
      const std::string pitch = noteJson.String("pitch");
      note.frequency = PitchFrequency(pitch);
      // Only a negative value is a fault; 0 is a valid rest.
      if (note.frequency < 0.0f) {
        noteJson.Fail(
            "pitch", "unknown pitch \"" + pitch + "\" (like \"C4\", \"F#5\", \"Bb3\" or \"rest\")");
      }
      note.beats = noteJson.Number("length");
      if (!(note.beats > 0.0f && note.beats <= kMaxBeats)) {
        noteJson.Fail("length", "must be more than 0 and at most " +
                                    std::to_string(static_cast<int>(kMaxBeats)) + " beats");
      }
      note.volume = noteJson.NumberIn("volume", 0.0f, 1.0f, 1.0f);
      noteJson.Finish();
      track.notes.push_back(note);
    }
    trackJson.Finish();
    clip.tracks.push_back(std::move(track));
  }
  root.Finish();
  // The whole clip is synthesised into memory at start.
  if (clip.Length() > kMaxSeconds) {
    root.Fail("tracks",
              "the clip lasts more than " + std::to_string(static_cast<int>(kMaxSeconds)) + " s");
  }
  return clip;
}

NoteClip NoteClip::Load(const std::filesystem::path& file, const std::string& source) {
  const std::string shown = source.empty() ? file.string() : source;
  return Parse(JsonObjectReader::ParseFile(file, shown), shown);
}

float NoteClip::Length() const {
  float longest = 0.0f;
  for (const Track& track : tracks) {
    float beats = 0.0f;
    for (const Note& note : track.notes) beats += note.beats;
    longest = std::max(longest, beats);
  }
  // Eight beats at tempo 120 last 4 seconds. The tempo must not be 0, which Parse ensures with its
  // minimum of 1.
  return longest * 60.0f / tempo;
}

std::vector<std::int16_t> NoteClip::Synthesize(int sampleRate) const {
  const size_t total = static_cast<size_t>(std::lround(Length() * static_cast<float>(sampleRate)));
  std::vector<float> mix(total, 0.0f);
  const float secondsPerBeat = 60.0f / tempo;
  for (const Track& track : tracks) {
    // Restarting each track from the same seed keeps its noise independent of the other tracks.
    // The seed must not be 0, since xorshift would stay there.
    std::uint32_t noise = 0x9e3779b9u;
    double noteStart = 0.0;  // seconds; double so long clips do not drift
    for (const Note& note : track.notes) {
      const float length = note.beats * secondsPerBeat;
      const size_t first = static_cast<size_t>(std::lround(noteStart * sampleRate));
      // Both ends are rounded from the running position, so one note's end is the next one's first
      // sample. The limit to `total` keeps a rounding difference from writing past the buffer.
      const size_t last =
          std::min(total, static_cast<size_t>(std::lround((noteStart + length) * sampleRate)));
      // Has to come before the rest check, or a rest would take no time and later notes would
      // start early.
      noteStart += length;
      if (note.frequency <= 0.0f) continue;
      const float gain = volume * track.volume * note.volume;
      for (size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) / static_cast<float>(sampleRate);
        const float phase = std::fmod(t * note.frequency, 1.0f);
        mix[i] +=
            gain * EnvelopeLevel(track.envelope, t, length) * Wave(track.waveform, phase, noise);
      }
    }
  }
  std::vector<std::int16_t> samples(total);
  for (size_t i = 0; i < total; ++i) {
    // Tracks add up and can pass full scale: a sum of 1.5 is cut to 1 and stored as 32767.
    samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f));
  }
  return samples;
}

}  // namespace engine
