/*
 * Shows a class name in capitals and lets it rise, which returns it to its pool.
 */
#include "game/features/ui/effects/ClassChangeUIView.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace zor::ui {

void ClassChangeUIView::Describe(engine::Fields& f) { f.Field("_text", _text); }

void ClassChangeUIView::Init(const glm::vec3& position, const std::string& name) {
  Show();
  std::string shout = name;
  // toupper is undefined for negative values, hence the unsigned char; "archer" ends up as
  // "ARCHER!".
  std::transform(shout.begin(), shout.end(), shout.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (_text) _text->SetText(shout + "!");
  Rise(GetTransform(), position);
}

}  // namespace zor::ui
