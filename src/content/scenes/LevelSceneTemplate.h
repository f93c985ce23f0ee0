#pragma once

namespace bl {
class GameObject;
}

namespace scenes {

// The street a Career level without its level file is played on: a straight road from the
// start (the origin, facing +Z) to a finish volume, between houses. Its root is named
// "Level" + n, as the level's template.
bl::GameObject* BuildPlaceholderLevel(int n);

// The countdown on the placeholder street.
inline constexpr float kPlaceholderSeconds = 150.0f;

// Distance from the start to the middle of the placeholder finish, in metres.
inline constexpr float kPlaceholderFinishDistance = 240.0f;

}  // namespace scenes
