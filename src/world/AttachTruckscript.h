#pragma once
#include "platform/core/Behaviour.h"

namespace bl {
class Collider;
class GameObject;
}  // namespace bl

// A hitching point: the mock-up truck ("faketruck") driven into it is held and the dialog asks
// to hitch; OK swaps the mock-up for the real truck with its cameras and retires the point.
class AttachTruckscript : public bl::Behaviour {
 public:
  bl::GameObject* truckAttachDialouge = nullptr;
  bl::GameObject* camerabutton = nullptr;
  bl::GameObject* faketruck = nullptr;
  bl::GameObject* faketrailor = nullptr;
  bl::GameObject* originaltruck = nullptr;
  bl::GameObject* originaltruckCamTarget = nullptr;
  bl::GameObject* mycamera = nullptr;
  bl::GameObject* faketruckcamera = nullptr;
  bl::GameObject* mapcamera = nullptr;

  void OnTriggerEnter(bl::Collider& other) override;
  void okbuttonclicked();
};
