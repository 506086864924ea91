#pragma once

namespace engine {
class Content;
}

namespace zor::units {

// Unit kinds, the unit service's settings, the unit views and the line-up, and the edge
// roads and trigger forwarding that bring units back to the cannon.
void RegisterUnitContent(engine::Content& content);

}  // namespace zor::units
