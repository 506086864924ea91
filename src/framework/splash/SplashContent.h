/*
 * Declares the splash registration, with engine::Content only forward-declared to keep its header
 * out.
 */
#pragma once

namespace engine {
class Content;
}

namespace zor::core {

void RegisterSplashContent(engine::Content& content);

}  // namespace zor::core
