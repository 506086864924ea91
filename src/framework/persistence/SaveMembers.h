#pragma once

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zor::persistence {

// The persisted members of a record type T, listed once by T:
//   static void DeclareMembers(SaveMembers<Record>& m) {
//     m.Field("_gold", &Record::_gold);
//     m.Property("Diamonds", &Record::Diamonds, &Record::SetDiamonds);
//   }
// Fields are written first, then properties, each in the order listed. Reading a field key
// stores the value; reading a property key goes through its setter (which usually saves).
// Member types: bool, int, double, std::string.
template <class T>
class SaveMembers {
 public:
  using Json = nlohmann::ordered_json;

  template <class V>
  void Field(std::string name, V T::*field) {
    _fields.push_back(Make<V>(
        std::move(name), [field](const T& record) { return Json(record.*field); },
        [field](T& record, const Json& value) { record.*field = As<V>(value); }));
  }

  template <class G, class S>
  void Property(std::string name, G (T::*getter)() const, void (T::*setter)(S)) {
    using V = std::remove_cvref_t<G>;
    _properties.push_back(Make<V>(
        std::move(name), [getter](const T& record) { return Json((record.*getter)()); },
        [setter](T& record, const Json& value) { (record.*setter)(As<V>(value)); }));
  }

  Json Write(const T& record) const {
    Json object = Json::object();
    for (const Member* member : InWriteOrder()) {
      object[member->name] = member->get(record);
    }
    return object;
  }

  // Sets every known key of object on record, in the file's key order; unknown keys are
  // ignored. A known key holding a value of the wrong type keeps its default and is named in
  // the returned faults; the other keys are still set.
  std::vector<std::string> Read(const Json& object, T& record) const {
    std::vector<std::string> faults;
    for (const auto& [key, value] : object.items()) {
      const Member* member = Find(key);
      if (member == nullptr) {
        continue;
      }
      if (member->accepts(value)) {
        member->set(record, value);
        continue;
      }
      std::string shown = value.dump();
      if (shown.size() > 40) {
        shown = shown.substr(0, 37) + "...";
      }
      faults.push_back("\"" + key + "\" holds " + shown + ", not " + member->typeName);
    }
    return faults;
  }

 private:
  struct Member {
    std::string name;
    bool (*accepts)(const Json& value);
    const char* typeName;
    std::function<Json(const T&)> get;
    std::function<void(T&, const Json&)> set;
  };

  template <class V>
  static Member Make(std::string name, std::function<Json(const T&)> get,
                     std::function<void(T&, const Json&)> set) {
    Member member{std::move(name), nullptr, nullptr, std::move(get), std::move(set)};
    if constexpr (std::is_same_v<V, bool>) {
      member.accepts = [](const Json& v) { return v.is_boolean(); };
      member.typeName = "true or false";
    } else if constexpr (std::is_same_v<V, int>) {
      member.accepts = [](const Json& v) {
        if (v.is_number_unsigned()) {
          return v.get<std::uint64_t>() <=
                 static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        }
        if (v.is_number_integer()) {
          const std::int64_t n = v.get<std::int64_t>();
          return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
        }
        return false;
      };
      member.typeName = "a whole number";
    } else if constexpr (std::is_same_v<V, double>) {
      member.accepts = [](const Json& v) { return v.is_number(); };
      member.typeName = "a number";
    } else {
      static_assert(std::is_same_v<V, std::string>,
                    "persisted members are bool, int, double or std::string");
      member.accepts = [](const Json& v) { return v.is_string() || v.is_null(); };
      member.typeName = "a text";
    }
    return member;
  }

  template <class V>
  static V As(const Json& value) {
    if constexpr (std::is_same_v<V, std::string>) {
      // null stands for an empty text
      return value.is_null() ? std::string() : value.get<std::string>();
    } else {
      return value.get<V>();
    }
  }

  std::vector<const Member*> InWriteOrder() const {
    std::vector<const Member*> order;
    for (const Member& field : _fields) {
      order.push_back(&field);
    }
    for (const Member& property : _properties) {
      order.push_back(&property);
    }
    return order;
  }

  const Member* Find(std::string_view key) const {
    for (const Member* member : InWriteOrder()) {
      if (member->name == key) {
        return member;
      }
    }
    return nullptr;
  }

  std::vector<Member> _fields;
  std::vector<Member> _properties;
};

}  // namespace zor::persistence
