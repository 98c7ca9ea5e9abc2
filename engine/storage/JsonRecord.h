#pragma once
// Plain game records to and from compact JSON. A record names its fields once, in a visit()
// member, and gets both directions from it:
//
//   struct LevelRecord {
//     int level = 0;
//     std::string name;
//     std::vector<int> ids;
//     template <class V> void visit(V& v) { v("level", level); v("name", name); v("ids", ids); }
//   };
//   std::string text = sc::json_record::write(record);        // {"level":0,"name":"","ids":[]}
//   bool ok = sc::json_record::read(text, record, &error);
//
// Writing: fields in declaration order, no white space, an array never filled is []. Field types:
// bool, integers, float, double, std::string, enums (as their integer), nested records,
// std::optional of these (null when empty) and std::vector of any of these. A float is written in
// the shortest form that reads back to the same float (0.1f is 0.1); NaN and infinities become null.
//
// Reading fills only what the text holds: missing fields keep their values, unknown fields are
// ignored, and a field of the wrong type (or out of range) keeps its value while the error names it.
// Text that is not a JSON object leaves the record untouched.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace sc::json_record {

namespace detail {

struct FieldProbe {
  template <class T>
  void operator()(const char*, T&) {}
};

template <class T>
inline constexpr bool isVector = false;
template <class T, class A>
inline constexpr bool isVector<std::vector<T, A>> = true;

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool unsupported = false;

}  // namespace detail

template <class T>
concept Record = std::is_class_v<T> && requires(T& record, detail::FieldProbe& probe) { record.visit(probe); };

// Parses JSON text; on failure returns false, leaves out alone and describes the fault (with its
// line and column) in error.
bool parse(std::string_view text, nlohmann::ordered_json& out, std::string* error = nullptr);
// Compact text: no white space; invalid UTF-8 in strings is replaced rather than rejected.
std::string dump(const nlohmann::ordered_json& value);
// Narrows a JSON number to the nearest float; false when it lies beyond the float range. The
// shortest text of the largest float reads as a double slightly above it, which still fits.
bool narrowToFloat(double value, float& out);

namespace detail {

double shortestDouble(float value);
std::string typeMismatch(const std::string& path, std::string_view expected, const nlohmann::ordered_json& found);
std::string joinErrors(const std::vector<std::string>& errors);

template <class T>
nlohmann::ordered_json toValue(const T& value);

class Writer {
 public:
  explicit Writer(nlohmann::ordered_json& object) : object_(object) {}
  template <class T>
  void operator()(const char* name, const T& field) {
    object_[name] = toValue(field);
  }

 private:
  nlohmann::ordered_json& object_;
};

template <class T>
nlohmann::ordered_json toValue(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return shortestDouble(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (isOptional<T>) {
    return value ? toValue(*value) : nlohmann::ordered_json(nullptr);
  } else if constexpr (isVector<T>) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& element : value) array.push_back(toValue(static_cast<const typename T::value_type&>(element)));
    return array;
  } else if constexpr (Record<T>) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    Writer writer(object);
    // visit() is declared non-const so one member serves both directions; the writer only reads.
    const_cast<T&>(value).visit(writer);
    return object;
  } else {
    static_assert(unsupported<T>, "json_record: unsupported field type");
  }
}

template <class T>
bool convert(const nlohmann::ordered_json& value, T& out, const std::string& path, std::vector<std::string>& errors);

class Reader {
 public:
  Reader(const nlohmann::ordered_json& object, std::string path, std::vector<std::string>& errors)
      : object_(object), path_(std::move(path)), errors_(errors) {}

  template <class T>
  void operator()(const char* name, T& field) {
    auto found = object_.find(name);
    if (found == object_.end()) return;
    std::string fieldPath = path_.empty() ? std::string(name) : path_ + "." + name;
    if constexpr (Record<T>) {
      // Nested records are read in place so each of their fields keeps its own value when absent.
      convert(*found, field, fieldPath, errors_);
    } else {
      T converted{};
      if (convert(*found, converted, fieldPath, errors_)) field = std::move(converted);
    }
  }

 private:
  const nlohmann::ordered_json& object_;
  std::string path_;
  std::vector<std::string>& errors_;
};

template <class T>
bool convertInteger(const nlohmann::ordered_json& value, T& out, const std::string& path,
                    std::vector<std::string>& errors) {
  if (!value.is_number_integer()) {
    errors.push_back(typeMismatch(path, "an integer", value));
    return false;
  }
  bool fits = value.is_number_unsigned()
                  ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                  : std::in_range<T>(value.get<std::int64_t>());
  if (!fits) {
    errors.push_back("field '" + path + "': " + value.dump() + " is out of range");
    return false;
  }
  if (value.is_number_unsigned()) {
    out = static_cast<T>(value.get<std::uint64_t>());
  } else {
    out = static_cast<T>(value.get<std::int64_t>());
  }
  return true;
}

template <class T>
bool convert(const nlohmann::ordered_json& value, T& out, const std::string& path, std::vector<std::string>& errors) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) {
      errors.push_back(typeMismatch(path, "true or false", value));
      return false;
    }
    out = value.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!convertInteger(value, number, path, errors)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return convertInteger(value, out, path, errors);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) {
      errors.push_back(typeMismatch(path, "a number", value));
      return false;
    }
    if constexpr (std::is_same_v<T, float>) {
      if (narrowToFloat(value.get<double>(), out)) return true;
      errors.push_back("field '" + path + "': " + value.dump() + " is out of range");
      return false;
    } else {
      out = value.get<T>();
      return true;
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) {
      errors.push_back(typeMismatch(path, "a string", value));
      return false;
    }
    out = value.get<std::string>();
    return true;
  } else if constexpr (isOptional<T>) {
    if (value.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type inner{};
    if (!convert(value, inner, path, errors)) return false;
    out = std::move(inner);
    return true;
  } else if constexpr (isVector<T>) {
    if (!value.is_array()) {
      errors.push_back(typeMismatch(path, "an array", value));
      return false;
    }
    T elements;
    elements.reserve(value.size());
    for (size_t index = 0; index < value.size(); ++index) {
      typename T::value_type element{};
      if (!convert(value[index], element, path + "[" + std::to_string(index) + "]", errors)) return false;
      elements.push_back(std::move(element));
    }
    out = std::move(elements);
    return true;
  } else if constexpr (Record<T>) {
    if (!value.is_object()) {
      errors.push_back(typeMismatch(path, "an object", value));
      return false;
    }
    Reader reader(value, path, errors);
    out.visit(reader);
    return true;
  } else {
    static_assert(unsupported<T>, "json_record: unsupported field type");
  }
}

}  // namespace detail

template <Record T>
nlohmann::ordered_json toJson(const T& record) {
  return detail::toValue(record);
}

template <Record T>
std::string write(const T& record) {
  return dump(toJson(record));
}

// Returns true when document is an object and every field it holds was read; error gets every
// fault found ("" when none), each naming its field, e.g. "field 'ids[2]': expected an integer...".
template <Record T>
bool fromJson(const nlohmann::ordered_json& document, T& record, std::string* error = nullptr) {
  std::vector<std::string> errors;
  if (!document.is_object()) {
    errors.push_back(detail::typeMismatch("", "an object", document));
  } else {
    detail::Reader reader(document, "", errors);
    record.visit(reader);
  }
  if (error) *error = detail::joinErrors(errors);
  return errors.empty();
}

template <Record T>
bool read(std::string_view text, T& record, std::string* error = nullptr) {
  nlohmann::ordered_json document;
  if (!parse(text, document, error)) return false;
  return fromJson(document, record, error);
}

}  // namespace sc::json_record
