#pragma once

namespace bl {
class GameObject;
}

// The crash scene both kinds of crash volume play: music off, crash sound and sparks on, the
// crash camera instead of the driving one, slow motion, and the volume's own blockers gone.
// The level fails once the scene has run its course.
namespace gameplay {

struct CrashSceneObjects {
  bl::GameObject* soundMain = nullptr;
  bl::GameObject* soundcrash = nullptr;
  bl::GameObject* particles = nullptr;
  bl::GameObject* particles1 = nullptr;
  bl::GameObject* crashCamera = nullptr;
  bl::GameObject* mainCamera = nullptr;
  // Hidden last, once the clock is already slowed.
  bl::GameObject* blockers[2] = {nullptr, nullptr};
};

// How long the crash scene runs, in (slowed) game seconds, before the level fails.
inline constexpr float kCrashSceneSeconds = 0.5f;

void StartCrashScene(const CrashSceneObjects& objects);
// Undoes the crash scene for a level that goes on (a watched continue video): the driving
// camera and the engine back, the crash camera, sound and debris gone. The blockers stay down.
void EndCrashScene(const CrashSceneObjects& objects);
// Ends the crash scene: the level fails through the live gameplay controller.
void FailAfterCrash();

}  // namespace gameplay
