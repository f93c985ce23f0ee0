#pragma once
#include <algorithm>
#include <vector>

namespace bl {

// The components of one kind that are enabled on active objects, kept in the order they
// went live; components join in OnEnable and leave in OnDisable.
template <class T>
class LiveList {
 public:
  void Join(T* c) {
    if (std::find(items_.begin(), items_.end(), c) == items_.end()) items_.push_back(c);
  }
  void Leave(T* c) { items_.erase(std::remove(items_.begin(), items_.end(), c), items_.end()); }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace bl
