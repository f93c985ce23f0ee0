/*
 * Keeps a tree of transforms in which each node stores position, rotation and scale relative to
 * its parent and derives world values on request. Local setters mark the node and its whole
 * subtree dirty, and the next world matrix read rebuilds from the parent's. World setters convert
 * into the parent's frame and then go through the local ones. Nodes without a parent take their
 * order from the scene's root list.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Scene.h"

namespace bl {

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view name) const {
  for (Transform* c : children_)
    if (c->owner_->name() == name) return c;
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_->scene().RootIndex(*owner_);
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    owner_->scene().SetRootIndex(*owner_, index);
    return;
  }
  // The index is the final place, counted after removal: moving A to 1 in A, B, C leaves B, C and
  // then gives B, A, C. Clamping sends a negative index to the front and one too large to the end.
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// The walk starts at the node itself, so a transform counts as its own child; SetParent relies on
// this to refuse a node as its own parent.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// Leaves the node in neither a child vector nor the root list, so a caller that keeps it must
// insert it again, as SetParent does.
void Transform::DetachFromParent() {
  if (parent_) {
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    parent_ = nullptr;
  } else {
    owner_->scene().RemoveRoot(*owner_);
  }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  // Read before detaching, since all three values are worked out through the old parent.
  const glm::vec3 wp = position();
  const glm::quat wr = rotation();
  const glm::vec3 ws = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  if (newParent)
    newParent->children_.push_back(this);
  else
    owner_->scene().AddRoot(*owner_);
  if (worldPositionStays) {
    if (parent_) {
      const glm::quat pr = parent_->rotation();
      localPosition_ = parent_->InverseTransformPoint(wp);
      localRotation_ = glm::normalize(glm::inverse(pr) * wr);
      const glm::vec3 ps = parent_->lossyScale();
      // Dividing by the magnitude and multiplying by the sign keeps mirroring: world 2 under a
      // parent of -4 gives -0.5. A parent scale of 0 gives 0 instead of a division by zero.
      localScale_ = ws / glm::max(glm::abs(ps), glm::vec3(1e-9f)) * glm::sign(ps);
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
    ++version_;
  }
  // Needed even when the local values were kept, because the new parent changes the world matrices
  // of the whole subtree.
  MarkDirty();
  owner_->scene().OnParentChanged(*owner_);
}

void Transform::MarkDirty() {
  worldDirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::setLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  ++version_;
  MarkDirty();
}

void Transform::setLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  ++version_;
  MarkDirty();
}

void Transform::setLocalScale(const glm::vec3& s) {
  localScale_ = s;
  ++version_;
  MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const {
  return QuatToEuler(localRotation_);
}

void Transform::setLocalEulerAngles(const glm::vec3& d) {
  setLocalRotation(EulerToQuat(d));
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (worldDirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
    // Dirty ancestors are refreshed first and the recursion stops at a clean one. That is enough
    // because MarkDirty reaches every descendant of a changed node.
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

glm::vec3 Transform::position() const {
  return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::setPosition(const glm::vec3& p) {
  setLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

// Multiplies the local rotations up the chain instead of taking the matrix apart, so scale does
// not enter the result.
glm::quat Transform::rotation() const {
  glm::quat q = localRotation_;
  for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
  return q;
}

void Transform::setRotation(const glm::quat& q) {
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const {
  return QuatToEuler(rotation());
}

void Transform::setEulerAngles(const glm::vec3& d) {
  setRotation(EulerToQuat(d));
}

glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
  return s;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
  return glm::inverse(rotation()) * d;
}

void Transform::Translate(const glm::vec3& delta, Space relativeTo) {
  setPosition(position() + (relativeTo == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
  const glm::quat r = EulerToQuat(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self)
    setLocalRotation(localRotation_ * r);
  else
    setRotation(r * rotation());
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  const glm::quat r = AngleAxis(degrees, axis);
  setPosition(point + r * (position() - point));
  setRotation(r * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 dir = target - position();
  if (glm::length(dir) < 1e-6f) return;
  setRotation(LookRotation(dir, worldUp));
}

}  // namespace bl
