/*
 * Builds one clickable suggestion for the console. Create finds the template in the scene's
 * content, instantiates it under the parent and hands over to Init, which fills the text and
 * connects the button. A missing template, or one without this view, throws.
 */
#include "framework/console/AutoCompleteView.h"

#include <stdexcept>
#include <utility>

#include "engine/content/Content.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zor::console {

AutoCompleteView* AutoCompleteView::Create(const Suggestion& suggestion, ClickAction onClick,
                                           engine::Transform& parent) {
  engine::Scene& scene = parent.GetGameObject().GetScene();
  const engine::Content* content = scene.Context().content;
  const engine::Template* prefab = content == nullptr ? nullptr : content->FindTemplate(kTemplate);
  if (prefab == nullptr)
    throw std::runtime_error("the console needs the template \"" + std::string(kTemplate) + "\"");
  engine::GameObject& object = scene.Instantiate(*prefab, &parent);
  auto* view = object.GetComponent<AutoCompleteView>();
  if (view == nullptr) {
    // Removes the new object before throwing, so a failed call leaves nothing under the parent.
    scene.Destroy(object);
    throw std::runtime_error("the template \"" + std::string(kTemplate) +
                             "\" has no AutoCompleteView on its root");
  }
  return &view->Init(suggestion, std::move(onClick));
}

AutoCompleteView& AutoCompleteView::Init(const Suggestion& suggestion, ClickAction onClick) {
  _command = suggestion.command;
  if (engine::ui::Text* text = _text.Get()) {
    // The command "help" described as "lists commands" shows as "help - lists commands"; without a
    // description only the command is shown.
    text->SetText(suggestion.description.empty() ? _command
                                                 : _command + " - " + suggestion.description);
  }
  if (engine::ui::Button* button = _button.Get()) {
    // Adds a handler without removing earlier ones, so Init should run once for each view. The
    // handler reads the command from the view when clicked.
    button->OnClick().Add([this, onClick = std::move(onClick)] { onClick(_command); });
  }
  return *this;
}

void AutoCompleteView::Describe(engine::Fields& fields) {
  fields.Field("_text", _text);
  fields.Field("_button", _button);
}

}  // namespace zor::console
