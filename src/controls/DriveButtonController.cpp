/*
 * Turns button presses into a throttle or steering of 1 or -1 through drive_buttons, and releases
 * into 0. A release sends 0 even if the opposite button is still held.
 */
#include "controls/DriveButtonController.h"

#include "controls/DriveButtonTargets.h"

void DriveButtonController::Racedown() {
  drive_buttons::SetThrottle(1.0f);
}
void DriveButtonController::Raceup() {
  drive_buttons::SetThrottle(0.0f);
}
void DriveButtonController::Revrsedown() {
  drive_buttons::SetThrottle(-1.0f);
}
void DriveButtonController::Revrseup() {
  drive_buttons::SetThrottle(0.0f);
}
void DriveButtonController::lftdown() {
  drive_buttons::SetSteering(-1.0f);
}
void DriveButtonController::lfteup() {
  drive_buttons::SetSteering(0.0f);
}
void DriveButtonController::rgtdown() {
  drive_buttons::SetSteering(1.0f);
}
void DriveButtonController::rgteup() {
  drive_buttons::SetSteering(0.0f);
}
