#include "backends/headless/HeadlessPlatform.h"

#include <utility>

#include "engine/input/Input.h"

namespace backends {

HeadlessPlatform::HeadlessPlatform(std::map<std::string, float, std::less<>> clipLengths)
    : _audio(std::move(clipLengths)) {}

bool HeadlessPlatform::PollEvents(engine::Input& input) {
  input.BeginFrame();
  if (_feeder && !_feeder(input)) _quit = true;
  return !_quit;
}

void HeadlessPlatform::Render(const engine::DrawList& frame) {
  _lastFrame = frame;
  ++_framesRendered;
}

double HeadlessPlatform::RealTime() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

bool HeadlessPlatform::SaveScreenshot(const std::string& path, std::string& error) {
  error = "screenshots need the window; the headless run draws no pixels (" + path + ")";
  return false;
}

}  // namespace backends
