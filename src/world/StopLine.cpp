/*
 * Passes its approach's number to the signals; with no signals set, crossings are ignored.
 */
#include "world/StopLine.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "world/JunctionSignals.h"

void StopLine::OnTriggerEnter(bl::Collider& other) {
  if (signals && other.gameObject().CompareTag("Bus 1")) signals->BusCrossed(head);
}
