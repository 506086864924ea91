#pragma once

namespace engine {

class Content;
class ContentErrors;

// Reads every sprite (sprites/*.json) and note list (audio/*.json) of the content's folder with
// the readers the game uses, so content that would stop the window or the sound is refused by
// check-content and by every start, headless too. Names every broken file, not only the first.
void CheckMediaFiles(const Content& content, ContentErrors& errors);

}  // namespace engine
