#pragma once
#include <glm/glm.hpp>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

// Reading a level file's JSON with the path of every value at hand, so that whatever is
// wrong is reported at the field at fault: "streets[0].pieces[3].kind: unknown piece ...".
namespace levelfile {

// What is wrong and where (a path such as "stops[1].passengers[2]"); caught by the reader.
class LevelFileError : public std::runtime_error {
 public:
  LevelFileError(std::string path, const std::string& message)
      : std::runtime_error(path.empty() ? message : path + ": " + message),
        path_(std::move(path)) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class JsonNode {
 public:
  JsonNode(const nlohmann::json& value, std::string path)
      : value_(&value), path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  const nlohmann::json& raw() const { return *value_; }

  // An object with only these fields; any other is a mistake (a misspelt name, say).
  void ExpectObject(std::initializer_list<const char*> known) const;
  // A required field of an object.
  JsonNode Get(const char* key) const;
  // An optional one.
  std::optional<JsonNode> Find(const char* key) const;
  bool Has(const char* key) const;

  void ExpectArray() const;
  size_t Size() const;
  JsonNode At(size_t index) const;

  float Number() const;
  // A number within lo..hi (inclusive).
  float NumberIn(float lo, float hi) const;
  // A number above zero.
  float Positive() const;
  int Integer() const;
  int IntegerIn(int lo, int hi) const;
  bool Bool() const;
  std::string String() const;
  // [x, z].
  glm::vec2 Vec2() const;
  // [x, y, z].
  glm::vec3 Vec3() const;
  // [lo, hi] with lo <= hi, or a single number for both.
  glm::vec2 Range() const;
  // The same, within min..max.
  glm::vec2 RangeIn(float min, float max) const;
  // An array of at most `most` entries.
  size_t SizeAtMost(size_t most, const char* what) const;

  float NumberOr(const char* key, float fallback) const;
  float PositiveOr(const char* key, float fallback) const;
  bool BoolOr(const char* key, bool fallback) const;

  [[noreturn]] void Fail(const std::string& message) const;

 private:
  // "a string \"fast\"", "an array", "true" ...
  std::string Describe() const;
  [[noreturn]] void WrongType(const char* expected) const;

  const nlohmann::json* value_;
  std::string path_;
};

}  // namespace levelfile
