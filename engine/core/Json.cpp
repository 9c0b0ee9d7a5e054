/*
 * Fills and prints a tree of JSON values. Set and Push first turn a value of another kind into an
 * empty object or array, so a default null can be filled directly. Dump starts one string, and
 * DumpTo appends to it, calling itself for nested values, so the whole tree shares that buffer.
 */
#include "engine/core/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

void DumpString(const std::string& s, std::string& out) {
  out += '"';
  // Unsigned, so UTF-8 bytes from 0x80 up don't turn negative, pass the below-0x20 test and get
  // escaped.
  for (const unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void DumpNumber(double d, std::string& out) {
  // JSON has no spelling for NaN or infinity.
  if (!std::isfinite(d)) {
    out += "null";
    return;
  }
  char buf[32];
  // Shortest text that reads back to the same double, whatever the locale: 0.1 gives 0.1, and 2.0
  // gives 2, like an integer.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
  out.append(buf, ec == std::errc() ? end : buf);
}

}  // namespace

Json& Json::Set(const std::string& key, Json value) {
  // Anything else held here is dropped: Set on the array [1, 2] loses both elements.
  if (!std::holds_alternative<Object>(value_)) value_ = Object{};
  auto& obj = std::get<Object>(value_);
  for (auto& [k, v] : obj) {
    if (k == key) {
      v = std::move(value);
      return *this;
    }
  }
  obj.emplace_back(key, std::move(value));
  return *this;
}

Json& Json::Push(Json value) {
  if (!std::holds_alternative<Array>(value_)) value_ = Array{};
  std::get<Array>(value_).push_back(std::move(value));
  return *this;
}

// Linear search. The pointer aims into this object's storage, so a later Set that adds a key may
// leave it dangling.
const Json* Json::Get(const std::string& key) const {
  const auto* obj = std::get_if<Object>(&value_);
  if (!obj) return nullptr;
  for (const auto& [k, v] : *obj) {
    if (k == key) return &v;
  }
  return nullptr;
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  struct Visitor {
    std::string& out;
    void operator()(std::monostate) const { out += "null"; }
    void operator()(bool b) const { out += b ? "true" : "false"; }
    void operator()(int64_t i) const { out += std::to_string(i); }
    void operator()(double d) const { DumpNumber(d, out); }
    void operator()(const std::string& s) const { DumpString(s, out); }
    void operator()(const Array& a) const {
      out += '[';
      for (size_t i = 0; i < a.size(); ++i) {
        if (i) out += ", ";
        a[i].DumpTo(out);
      }
      out += ']';
    }
    void operator()(const Object& o) const {
      out += '{';
      for (size_t i = 0; i < o.size(); ++i) {
        if (i) out += ", ";
        DumpString(o[i].first, out);
        out += ": ";
        o[i].second.DumpTo(out);
      }
      out += '}';
    }
  };
  std::visit(Visitor{out}, value_);
}

}  // namespace engine
