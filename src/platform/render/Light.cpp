#include "platform/render/Light.h"

#include "platform/render/LiveList.h"

namespace bl {
namespace {
LiveList<Light>& List() {
  static LiveList<Light> list;
  return list;
}
}  // namespace

Light::~Light() {
  List().Leave(this);
}
void Light::OnEnable() {
  List().Join(this);
}
void Light::OnDisable() {
  List().Leave(this);
}
const std::vector<Light*>& Light::Live() {
  return List().items();
}

}  // namespace bl
