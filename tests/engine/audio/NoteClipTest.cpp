/*
 * Checks how a JSON note description becomes a sound clip: its length from tempo and beats, the
 * frequency of pitch names, the samples it synthesises and the errors for faulty input. Track and
 * Note build valid descriptions in code, while the error cases are raw JSON text so that fields
 * can be missing, misspelt or of the wrong type. Both kinds go through NoteClip::Parse, which
 * returns a clip or throws a ContentError.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/NoteClip.h"
#include "engine/content/ContentError.h"

namespace engine {
namespace {

using nlohmann::json;

// One track of a description, given its list of notes; the waveform is a square wave unless a test
// says otherwise.
json Track(json notes, const char* waveform = "square") {
  return {{"waveform", waveform}, {"notes", std::move(notes)}};
}

// `length` is in beats, so how long the note lasts depends on the clip's tempo.
json Note(const char* pitch, float length) { return {{"pitch", pitch}, {"length", length}}; }

TEST(NoteClipTest, LengthIsTheLongestTrackAtTheTempo) {
  struct Case {
    float tempo;
    json tracks;
    float seconds;
  };
  // Seconds are beats * 60 / tempo. At 120, 1 + 1 + 2 beats give 2 s; at 60 the second track's 4
  // beats outlast the first one's half beat and give 4 s; at 90, 3 beats of nothing but rest still
  // give 2 s.
  const Case cases[] = {
      {120, json::array({Track({Note("C4", 1), Note("rest", 1), Note("E4", 2)})}), 2.0f},
      {60, json::array({Track({Note("C4", 0.5f)}), Track({Note("G3", 3), Note("A3", 1)})}), 4.0f},
      {90, json::array({Track({Note("rest", 3)})}), 2.0f},
  };
  for (const Case& c : cases) {
    const NoteClip clip = NoteClip::Parse({{"tempo", c.tempo}, {"tracks", c.tracks}}, "clip.json");
    EXPECT_FLOAT_EQ(clip.Length(), c.seconds) << c.tracks.dump();
    // The whole length is synthesised, rests included: 2 s at 8000 samples a second is 16000
    // samples.
    EXPECT_EQ(clip.Synthesize(8000).size(), static_cast<size_t>(c.seconds * 8000))
        << c.tracks.dump();
  }
}

TEST(NoteClipTest, PitchNamesGiveEqualTemperedFrequencies) {
  EXPECT_FLOAT_EQ(NoteClip::PitchFrequency("A4"), 440.0f);
  // Each semitone is a factor of 2^(1/12). C4 lies nine below A4, so it is 440 * 2^(-9/12) =
  // 261.626.
  EXPECT_NEAR(NoteClip::PitchFrequency("C4"), 261.626f, 0.01f);
  EXPECT_FLOAT_EQ(NoteClip::PitchFrequency("C#5"), NoteClip::PitchFrequency("Db5"));
  EXPECT_NEAR(NoteClip::PitchFrequency("A5"), 880.0f, 0.01f);
  // The sign tells the cases apart: 0 is a rest, a negative value is a name that is not a pitch.
  // Test for both before using the result as a frequency.
  EXPECT_EQ(NoteClip::PitchFrequency("rest"), 0.0f);
  // The list covers a wrong letter, a missing octave, an octave out of range, a lower-case letter
  // and surplus digits.
  for (const char* bad : {"H4", "C", "C#", "C9", "c4", "C44", ""}) {
    EXPECT_LT(NoteClip::PitchFrequency(bad), 0.0f) << bad;
  }
}

TEST(NoteClipTest, NotesSoundWhereTheyAreAndRestsAreSilent) {
  const json doc = {{"tempo", 60},
                    {"tracks", json::array({Track({Note("A4", 1), Note("rest", 1)})})}};
  // At tempo 60 a beat is 1 s, so the note fills samples 0 to 7999 and the rest 8000 to 15999.
  const std::vector<std::int16_t> samples = NoteClip::Parse(doc, "clip.json").Synthesize(8000);
  ASSERT_EQ(samples.size(), 16000u);
  // Loudest absolute value in the half-open range [from, to). Widening to int first matters for
  // -32768, whose absolute value does not fit in 16 bits.
  const auto peak = [&](size_t from, size_t to) {
    int loudest = 0;
    for (size_t i = from; i < to; ++i) loudest = std::max(loudest, std::abs(int{samples[i]}));
    return loudest;
  };
  // The range stays 1000 samples away from both ends of the note, where its volume may still be
  // rising or falling.
  EXPECT_GT(peak(1000, 7000), 10000);  // the held part of the note
  EXPECT_EQ(peak(8000, 16000), 0);     // the rest
  EXPECT_LT(peak(7990, 8000), 2000);   // released by the note's end, so the loop does not click
}

TEST(NoteClipTest, BrokenDescriptionsNameFileFieldAndFault) {
  struct Case {
    const char* doc;
    const char* expected;
  };
  // Each message reads file, path to the field, then what is wrong. With tempo 1, two notes of
  // 5000 beats each pass the 10000-beat limit, yet together they last 600000 s and break the limit
  // on the whole clip. The misspelt "lenght" is reported as the missing "length", not as an
  // unknown field.
  const Case cases[] = {
      {R"({"tracks": [{"notes": [{"pitch": "C4", "length": 1}]}]})", "sound.json: tempo: missing"},
      {R"({"tempo": 0, "tracks": [{"notes": [{"pitch": "C4", "length": 1}]}]})",
       "sound.json: tempo: 0 is outside [1, 1000]"},
      {R"({"tempo": 120, "tracks": []})", "sound.json: tracks: must be a non-empty array"},
      {R"({"tempo": 120, "tracks": [{"notes": [{"pitch": "C4", "length": 1}, {"pitch": "H4", "length": 1}]}]})",
       "sound.json: tracks[0].notes[1].pitch: unknown pitch \"H4\""},
      {R"({"tempo": 120, "tracks": [{"notes": [{"pitch": "C4", "length": 1}]}, {"notes": [{"pitch": "C4", "length": 0}]}]})",
       "sound.json: tracks[1].notes[0].length: must be more than 0 and at most 10000 beats"},
      {R"({"tempo": 120, "tracks": [{"notes": [{"pitch": "C4", "length": -2}]}]})",
       "sound.json: tracks[0].notes[0].length: must be more than 0 and at most 10000 beats"},
      {R"({"tempo": 120, "tracks": [{"notes": [{"pitch": "C4", "length": 1e300}]}]})",
       "sound.json: tracks[0].notes[0].length: must be more than 0 and at most 10000 beats"},
      {R"({"tempo": 1, "tracks": [{"notes": [{"pitch": "C4", "length": 5000}, {"pitch": "C4", "length": 5000}]}]})",
       "sound.json: tracks: the clip lasts more than 600 s"},
      {R"({"tempo": 120, "tracks": [{"notes": [{"pitch": "H9", "length": 1}]}]})",
       "sound.json: tracks[0].notes[0].pitch: unknown pitch \"H9\""},
      {R"({"tempo": 120, "tracks": [{"waveform": "violin", "notes": [{"pitch": "C4", "length": 1}]}]})",
       "sound.json: tracks[0].waveform: unknown waveform \"violin\""},
      {R"({"tempo": 120, "tracks": [{"notes": [{"pitch": "C4", "lenght": 1}]}]})",
       "sound.json: tracks[0].notes[0].length: missing"},
      {R"({"tempo": 120, "tempi": 3, "tracks": [{"notes": [{"pitch": "C4", "length": 1}]}]})",
       "sound.json: tempi: unknown field"},
      {R"({"tempo": 120, "tracks": [{"envelope": {"sustain": 2}, "notes": [{"pitch": "C4", "length": 1}]}]})",
       "sound.json: tracks[0].envelope.sustain: 2 is outside [0, 1]"},
      {R"({"tempo": "fast", "tracks": [{"notes": [{"pitch": "C4", "length": 1}]}]})",
       "sound.json: tempo: must be a number"},
      {R"([])", "sound.json: the file: must be an object"},
  };
  for (const Case& c : cases) {
    try {
      // Only Parse should throw here. If it returns, the next line records a failure and the loop
      // goes on to the other cases.
      NoteClip::Parse(json::parse(c.doc), "sound.json");
      ADD_FAILURE() << "accepted " << c.doc;
    } catch (const ContentError& e) {
      // Searches for the text instead of comparing it whole, so a message may say more than the
      // case lists.
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
          << "got: " << e.what() << "\nwanted: " << c.expected;
    }
  }
}

}  // namespace
}  // namespace engine
