#pragma once

namespace engine {
class Content;
class ContentErrors;
}  // namespace engine

namespace zor::units {

// Rules that span several files of loaded content: every trigger volume in every template
// must be wider than the largest step a unit can make in one frame, or a unit could pass
// through it unseen; and no cannon may take longer to shoot than the unit service waits
// between two shots, or the second shot would take the place of a unit still in flight.
void CheckUnitContent(const engine::Content& content, engine::ContentErrors& errors);

}  // namespace zor::units
