/*
 * Wraps JSON values so that each read checks type and range and each failure names the field at
 * fault. A JsonNode holds a pointer to a value and the path that led there; Get, Find and At step
 * inward and lengthen the path. The readers of plain values end in Fail or WrongType, which throw
 * LevelFileError. Nodes do not own the JSON, so the parsed document must outlive them and stay
 * unchanged.
 */
#include "content/levelfile/LevelFileJson.h"

#include <cmath>
#include <sstream>

namespace levelfile {
namespace {

// The root has an empty path, so its fields are named without a leading dot: "stops", then
// "stops[1].length".
std::string Child(const std::string& path, const char* key) {
  return path.empty() ? std::string(key) : path + "." + key;
}

// A stream prints six significant digits and drops trailing zeros, so a limit of 0.1f widened to
// double reads "0.1" and not "0.10000000149".
std::string FormatNumber(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

void JsonNode::Fail(const std::string& message) const {
  throw LevelFileError(path_, message);
}

std::string JsonNode::Describe() const {
  const nlohmann::json& v = *value_;
  if (v.is_null()) return "null";
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number()) return FormatNumber(v.get<double>());
  if (v.is_string()) return "a string \"" + v.get<std::string>() + "\"";
  if (v.is_array()) return "an array";
  if (v.is_object()) return "an object";
  return "something else";
}

void JsonNode::WrongType(const char* expected) const {
  Fail(std::string("expected ") + expected + ", found " + Describe());
}

// Reports the first unknown field by its own path. Known fields may still be absent: it is Get
// that insists on them.
void JsonNode::ExpectObject(std::initializer_list<const char*> known) const {
  if (!value_->is_object()) WrongType("an object");
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    bool ok = false;
    for (const char* k : known) ok = ok || it.key() == k;
    if (!ok) throw LevelFileError(Child(path_, it.key().c_str()), "unknown field");
  }
}

JsonNode JsonNode::Get(const char* key) const {
  if (!value_->is_object()) WrongType("an object");
  auto it = value_->find(key);
  // Only an absent key is missing; one set to null is found, and fails later when read as a number
  // or text.
  if (it == value_->end()) throw LevelFileError(Child(path_, key), "missing");
  return JsonNode(*it, Child(path_, key));
}

std::optional<JsonNode> JsonNode::Find(const char* key) const {
  if (!value_->is_object()) WrongType("an object");
  auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  return JsonNode(*it, Child(path_, key));
}

// Answers false for a value that is not an object, where Find and Get throw.
bool JsonNode::Has(const char* key) const {
  return value_->is_object() && value_->contains(key);
}

void JsonNode::ExpectArray() const {
  if (!value_->is_array()) WrongType("an array");
}

size_t JsonNode::Size() const {
  ExpectArray();
  return value_->size();
}

// The index is not checked against the length, so callers must keep it below Size.
JsonNode JsonNode::At(size_t index) const {
  ExpectArray();
  return JsonNode((*value_)[index], path_ + "[" + std::to_string(index) + "]");
}

float JsonNode::Number() const {
  if (!value_->is_number()) WrongType("a number");
  const double v = value_->get<double>();
  // The size limit applies to the double, before it is narrowed to a float.
  if (!std::isfinite(v) || std::abs(v) > 1e6) Fail("number out of range: " + Describe());
  return static_cast<float>(v);
}

float JsonNode::NumberIn(float lo, float hi) const {
  const float v = Number();
  if (v < lo || v > hi)
    Fail("expected a number from " + FormatNumber(lo) + " to " + FormatNumber(hi) + ", found " +
         Describe());
  return v;
}

float JsonNode::Positive() const {
  const float v = Number();
  if (v <= 0.0f) Fail("expected a number above 0, found " + Describe());
  return v;
}

int JsonNode::Integer() const {
  // Judged by how the number is written: 2 is accepted, while 2.0 is stored as a floating-point
  // value and refused.
  if (!value_->is_number_integer()) WrongType("a whole number");
  const long long v = value_->get<long long>();
  if (v < -1000000 || v > 1000000) Fail("number out of range: " + Describe());
  return static_cast<int>(v);
}

int JsonNode::IntegerIn(int lo, int hi) const {
  const int v = Integer();
  if (v < lo || v > hi)
    Fail("expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
         ", found " + Describe());
  return v;
}

bool JsonNode::Bool() const {
  if (!value_->is_boolean()) WrongType("true or false");
  return value_->get<bool>();
}

std::string JsonNode::String() const {
  if (!value_->is_string()) WrongType("a string");
  return value_->get<std::string>();
}

glm::vec2 JsonNode::Vec2() const {
  if (!value_->is_array() || value_->size() != 2) WrongType("[x, z]");
  return {At(0).Number(), At(1).Number()};
}

glm::vec3 JsonNode::Vec3() const {
  if (!value_->is_array() || value_->size() != 3) WrongType("[x, y, z]");
  return {At(0).Number(), At(1).Number(), At(2).Number()};
}

// A single number becomes a range with equal ends, so 12 and [12, 12] mean the same. Both ends
// must be above zero.
glm::vec2 JsonNode::Range() const {
  if (value_->is_number()) {
    const float v = Positive();
    return {v, v};
  }
  if (!value_->is_array() || value_->size() != 2) WrongType("[low, high] or a number");
  const glm::vec2 r{At(0).Positive(), At(1).Positive()};
  if (r.x > r.y) Fail("the low end " + FormatNumber(r.x) + " is above the high end");
  return r;
}

glm::vec2 JsonNode::RangeIn(float min, float max) const {
  if (value_->is_number()) {
    const float v = NumberIn(min, max);
    return {v, v};
  }
  if (!value_->is_array() || value_->size() != 2) WrongType("[low, high] or a number");
  // Each end is checked on its own first, so one out of bounds is reported by its index; only then
  // are the two compared.
  const glm::vec2 r{At(0).NumberIn(min, max), At(1).NumberIn(min, max)};
  if (r.x > r.y) Fail("the low end " + FormatNumber(r.x) + " is above the high end");
  return r;
}

size_t JsonNode::SizeAtMost(size_t most, const char* what) const {
  const size_t n = Size();
  if (n > most)
    Fail("at most " + std::to_string(most) + " " + what + ", found " + std::to_string(n));
  return n;
}

// The fallback is for an absent field only: one of the wrong type still throws. The fallback
// itself is not checked, here or in the two methods below.
float JsonNode::NumberOr(const char* key, float fallback) const {
  auto n = Find(key);
  return n ? n->Number() : fallback;
}

float JsonNode::PositiveOr(const char* key, float fallback) const {
  auto n = Find(key);
  return n ? n->Positive() : fallback;
}

bool JsonNode::BoolOr(const char* key, bool fallback) const {
  auto n = Find(key);
  return n ? n->Bool() : fallback;
}

}  // namespace levelfile
