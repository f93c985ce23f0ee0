#pragma once

// Destruction mode's hurdle. For now only its class-level flags: the rise and sink buttons
// are held.
class HurdleAnim {
 public:
  static bool isup;
  static bool isdown;
};
