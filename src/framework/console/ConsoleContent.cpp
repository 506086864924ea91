/*
 * Adds the two component types to the content's registry under fixed strings that equal their
 * class names and differ from the template names.
 */
#include "framework/console/ConsoleContent.h"

#include "engine/content/Content.h"
#include "framework/console/AutoCompleteView.h"
#include "framework/console/ConsoleView.h"

namespace zor::console {

void RegisterConsoleContent(engine::Content& content) {
  engine::ComponentRegistry& registry = content.Components();
  registry.Register<ConsoleView>("ConsoleView");
  registry.Register<AutoCompleteView>("AutoCompleteView");
}

}  // namespace zor::console
