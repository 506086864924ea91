/*
 * Keeps the command name and description as given; neither is checked or trimmed here.
 */
#include "framework/console/ConsoleCommandAttribute.h"

#include <utility>

namespace zor::console {

ConsoleCommandAttribute::ConsoleCommandAttribute(std::string commandName, std::string description)
    : _commandName(std::move(commandName)), _description(std::move(description)) {}

}  // namespace zor::console
