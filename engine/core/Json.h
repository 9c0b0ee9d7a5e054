#pragma once
// A small JSON value for reports: null, bool, integer, number, text, array, object (keys keep
// their insertion order so reports read the same every run).
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json() = default;  ///< null
  Json(std::nullptr_t) {}
  Json(bool b) : value_(b) {}
  Json(int i) : value_(static_cast<int64_t>(i)) {}
  Json(long i) : value_(static_cast<int64_t>(i)) {}
  Json(long long i) : value_(static_cast<int64_t>(i)) {}
  Json(unsigned long long i) : value_(static_cast<int64_t>(i)) {}
  Json(double d) : value_(d) {}
  Json(float f) : value_(static_cast<double>(f)) {}
  Json(const char* s) : value_(std::string(s)) {}
  Json(std::string s) : value_(std::move(s)) {}
  Json(Array a) : value_(std::move(a)) {}
  Json(Object o) : value_(std::move(o)) {}

  static Json MakeArray() { return Json(Array{}); }
  static Json MakeObject() { return Json(Object{}); }

  /// Sets a key of an object (replacing an earlier value of the same key, in place).
  Json& Set(const std::string& key, Json value);
  /// Appends to an array.
  Json& Push(Json value);
  /// The value of a key, or null when absent or not an object.
  const Json* Get(const std::string& key) const;

  bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
  /// Compact text. Numbers print in their shortest exact form.
  std::string Dump() const;

 private:
  void DumpTo(std::string& out) const;
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

/// The value rounded to that many decimal places, as the report writes its figures.
inline double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

}  // namespace engine
