/*
 * Declares the function that registers the installers' record and component types.
 */
#pragma once

namespace engine {
class Content;
}

namespace zor::installers {

void RegisterInstallersContent(engine::Content& content);

}  // namespace zor::installers
