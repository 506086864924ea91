#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Scene;
}

namespace engine::ui {

// The visible UI of a scene for scripts and tests:
//   {"screen": {"width": W, "height": H},
//    "elements": [{"path": "Canvas/Fight/Timer", "rect": [x, y, width, height],
//                  "text": "0:30", "sprite": "heart_full", "alpha": 1.0, "pressable": false}]}
// One element per active UI object that shows something or takes pointer events, in drawing
// order. Rectangles are logical screen pixels with the origin top-left, y down (the bounding
// box when rotated). "text" and "sprite" appear only when the object has them. "pressable" is
// true when a press at the element's centre would reach a usable control on it or on one of
// its parents (a button's label counts; a button covered by a dialog does not).
[[nodiscard]] nlohmann::json DumpUI(Scene& scene);

// Writes DumpUI as indented JSON. False with the reason in `error` when the file cannot be
// written.
bool WriteUIDump(Scene& scene, const std::filesystem::path& file, std::string& error);

}  // namespace engine::ui
