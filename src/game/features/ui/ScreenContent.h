#pragma once

namespace engine {
class Content;
}

namespace zor::ui {

// The screens' and floating texts' records and components.
void RegisterScreenContent(engine::Content& content);

}  // namespace zor::ui
