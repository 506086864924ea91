/*
 * Declares the function that registers the camera service's settings record.
 */
#pragma once

namespace engine {
class Content;
}

namespace zor::camera {

void RegisterCameraContent(engine::Content& content);

}  // namespace zor::camera
