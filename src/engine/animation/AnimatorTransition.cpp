/*
 * Maps a transition to its authored fields and, when reading, faults one with neither a parameter
 * nor an exit time, since nothing would decide when it fires.
 */
#include "engine/animation/AnimatorTransition.h"

#include "engine/scene/Fields.h"

namespace engine {

void AnimatorTransition::Describe(Fields& fields) {
  fields.Field("_from", from);
  fields.Field("_to", to);
  fields.Field("_parameter", parameter);
  fields.Field("_condition", condition, {"If", "IfNot"});
  fields.Field("_exitTime", exitTime);
  if (fields.IsReading() && parameter.empty() && exitTime < 0.0f) {
    fields.Fault("_parameter", "a transition needs a parameter or an exit time");
  }
}

}  // namespace engine
