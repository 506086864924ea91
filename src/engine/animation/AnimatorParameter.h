/*
 * Holds one animator parameter as authored; left unset, it is a Bool defaulting to false.
 */
#pragma once

#include <string>

namespace engine {

class Fields;

struct AnimatorParameter {
  enum class Type { Bool, Trigger };

  std::string name;
  Type type = Type::Bool;
  bool defaultValue = false;

  void Describe(Fields& fields);
};

}  // namespace engine
