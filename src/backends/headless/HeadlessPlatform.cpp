/*
 * Meets the platform interface without a window: frames are kept and counted rather than drawn,
 * and a screenshot request fails with a reason.
 */
#include "backends/headless/HeadlessPlatform.h"

#include <utility>

namespace backends {

HeadlessPlatform::HeadlessPlatform(std::map<std::string, float, std::less<>> clipLengths)
    : _audio(std::move(clipLengths)) {}

void HeadlessPlatform::Render(const engine::DrawList& frame) {
  _lastFrame = frame;
  ++_framesRendered;
}

// Seconds since construction, on a steady clock that a system time change cannot turn back.
double HeadlessPlatform::RealTime() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

bool HeadlessPlatform::SaveScreenshot(const std::string& path, std::string& error) {
  error = "screenshots need the window; the headless run draws no pixels (" + path + ")";
  return false;
}

}  // namespace backends
