#pragma once

namespace art {

// The pictures of the driving screen (see SpriteFactory for the names).
class DriveIcons {
 public:
  static void RegisterAll();
};

}  // namespace art
