#pragma once

#include <stdexcept>

namespace engine {

// A fault in an authored content file. The message names the file, the place in it and the
// rule broken, e.g. `content/audio/chime.json: tracks[0].notes[2].pitch: unknown pitch "H4"`.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
