#pragma once

namespace engine {
class Content;
}

namespace zor::ui {

// The HUD's settings, the main menu and the offer cards.
void RegisterHUDUIContent(engine::Content& content);

}  // namespace zor::ui
