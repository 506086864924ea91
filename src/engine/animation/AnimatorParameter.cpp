/*
 * Maps a parameter's three fields to their authored names, and faults an empty name only while
 * reading.
 */
#include "engine/animation/AnimatorParameter.h"

#include "engine/scene/Fields.h"

namespace engine {

void AnimatorParameter::Describe(Fields& fields) {
  fields.Field("_name", name);
  fields.Field("_type", type, {"Bool", "Trigger"});
  fields.Field("_default", defaultValue);
  if (fields.IsReading() && name.empty()) fields.Fault("_name", "a parameter needs a name");
}

}  // namespace engine
