#pragma once

namespace art {

// The pictures of menus and dialogs (see SpriteFactory for the names).
class MenuIcons {
 public:
  static void RegisterAll();
};

}  // namespace art
