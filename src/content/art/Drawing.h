#pragma once
#include <glm/glm.hpp>

#include "platform/ui/Sdf.h"
#include "platform/ui/SpriteCanvas.h"

// The engine's drawing tools under the names the game's pictures are drawn with.
namespace art {

using bl::ui::Sdf;
using bl::ui::SpriteCanvas;
// Pictures are white where an Image's colour should tint them.
inline const glm::vec4 kWhite{1.0f};

}  // namespace art
