// The note-list reader over any bytes, and every clip it accepts synthesised (at a low sample
// rate, so each run stays quick).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/NoteClip.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const std::optional<nlohmann::json> json =
      engine::ParseJsonText(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!json) return 0;
  try {
    const engine::NoteClip clip = engine::NoteClip::Parse(*json, "fuzz.json");
    (void)clip.Synthesize(200);
  } catch (const engine::ContentError&) {
  }
  return 0;
}
