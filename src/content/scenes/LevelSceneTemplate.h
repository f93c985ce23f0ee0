#pragma once

namespace bl {
class GameObject;
}

namespace scenes {

// The packaged level templates "Level1".."Level10". Until the Career levels are laid out each
// is a straight road from the start (the origin, facing +Z) to a finish volume.
void RegisterLevelTemplates();

// Builds one placeholder level; its root is named after the template.
bl::GameObject* BuildPlaceholderLevel(int n);

// Distance from the start to the middle of the placeholder finish, in metres.
inline constexpr float kPlaceholderFinishDistance = 240.0f;

}  // namespace scenes
