#include "platform/render/Light.h"

#include "platform/render/LiveList.h"

namespace bl {
namespace {
// Never destroyed: components of a scene torn down at exit still leave it.
LiveList<Light>& List() {
  static auto* list = new LiveList<Light>;
  return *list;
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
