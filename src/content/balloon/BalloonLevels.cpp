/*
 * Describes ten levels as plain data and turns each into a hidden group of objects. Plans lists
 * them through Plan, with Dressed and Walking wrapping a plan to add scenery or a patrol.
 * BuildBalloonLevels runs through that list, has BuildLevel make the clock, scenery, enemy and the
 * two trigger volumes, and fills three lists that share the level's index. The positions assume a
 * player standing at the origin and looking along +z, so an enemy's z is roughly the range of the
 * shot.
 */
#include "content/balloon/BalloonLevels.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <utility>

#include "content/balloon/BalloonFigures.h"
#include "content/balloon/BalloonPlayer.h"
#include "content/world/LevelBuilderShapes.h"
#include "gameplay/Levelcomplete.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "world/EnemyPatrol.h"
#include "world/HandColliderScript.h"
#include "world/LevelClock.h"
#include "world/LevelLauncher.h"

namespace balloon {

namespace {

using bl::GameObject;
using bl::gfx::BuiltinMesh;
using world_build::Shape;
using world_build::SolidBox;

constexpr glm::vec4 kCrate{0.68f, 0.5f, 0.28f, 1.0f};
constexpr glm::vec4 kCrateDark{0.5f, 0.36f, 0.2f, 1.0f};
constexpr glm::vec4 kPost{0.35f, 0.3f, 0.27f, 1.0f};
constexpr glm::vec4 kRail{0.55f, 0.52f, 0.5f, 1.0f};
constexpr glm::vec4 kTrunk{0.42f, 0.29f, 0.17f, 1.0f};
constexpr glm::vec4 kLeaves{0.2f, 0.52f, 0.22f, 1.0f};
constexpr glm::vec4 kWall{0.78f, 0.72f, 0.62f, 1.0f};
constexpr glm::vec4 kBrick{0.7f, 0.38f, 0.3f, 1.0f};
constexpr glm::vec4 kRoof{0.45f, 0.45f, 0.5f, 1.0f};
constexpr glm::vec4 kWindow{0.55f, 0.75f, 0.9f, 1.0f};

// How far above the ground he stood the level is won (the bottom of the complete volume).
constexpr float kCompleteAbove = 11.0f;
// A little above his head: the first lift hides the hint.
constexpr float kHintAbove = 2.4f;

// One level before anything is built. The defaults give a lone standing enemy on open ground: no
// patrol, no scenery, no launcher. BuildLevel adds those parts only where their field is set.
struct LevelPlan {
  const char* objective = "";
  float seconds = 60.0f;
  glm::vec3 feet{0.0f};  // where he stands
  float yaw = 180.0f;    // the way he faces (180: towards the player)
  float mass = 60.0f;
  std::optional<std::pair<glm::vec3, glm::vec3>> patrol;
  float patrolSpeed = 0.0f;
  bool launcher = false;
  std::function<void(GameObject*)> dress = nullptr;
};

// The row is 0.9 high and the single crate on it reaches from 0.9 to 1.7. From the eye at 1.65,
// the line over the row's back edge at z 22.43 comes down to about 0.83 where he stands at z 24.5,
// so the row hides what is below that.
void Crates(GameObject* level) {
  for (int i = 0; i < 4; ++i) {
    const float x = -1.35f + 0.9f * i;
    SolidBox("Crate", level, {x, 0.45f, 22.0f}, {0.86f, 0.9f, 0.86f}, i % 2 ? kCrate : kCrateDark);
  }
  SolidBox("Crate", level, {-0.45f, 1.3f, 22.1f}, {0.8f, 0.8f, 0.8f}, kCrate, {0.0f, 12.0f, 0.0f});
}

// Sets a post every `gap` from `from` to `to`, then one rail across. `gap` must be above zero or
// the loop has no end. Where the span is not a whole number of gaps the last post stops short: -5
// to 5 by 0.9 gives twelve posts, the last at 4.9.
void Posts(GameObject* level, float z, float from, float to, float gap, float height) {
  // The small slack keeps the last post when rounding in the repeated additions carries x just
  // past `to`.
  for (float x = from; x <= to + 1e-3f; x += gap)
    SolidBox("Post", level, {x, height * 0.5f, z}, {0.22f, height, 0.22f}, kPost);
  SolidBox("Rail", level, {(from + to) * 0.5f, height * 0.55f, z}, {to - from + 0.3f, 0.14f, 0.1f},
           kRail);
}

// The line from the eye at x 0 to his middle at x 1, z 24 crosses the fence at x 0.5, on the edge
// of the post that covers 0.29 to 0.51, so the player has to aim a little to one side.
void Fence(GameObject* level) {
  Posts(level, 12.0f, -5.0f, 5.0f, 0.9f, 2.6f);
}

// The crown's centre sits 0.3 of its radius above the trunk's end, so the sphere swallows the top
// of the trunk. With height 3.2 and crown 1.7 it reaches from 2.01 up to 5.41.
void Tree(GameObject* level, glm::vec3 at, float height, float crown) {
  SolidBox("Trunk", level, at + glm::vec3(0.0f, height * 0.5f, 0.0f), {0.4f, height, 0.4f}, kTrunk);
  GameObject* top =
      Shape("Crown", level, BuiltinMesh::Sphere, at + glm::vec3(0.0f, height + crown * 0.3f, 0.0f),
            glm::vec3(crown * 2.0f), kLeaves);
  // The unit sphere is scaled to the crown: its collider takes the same scale.
  top->AddComponent<bl::SphereCollider>().setRadius(0.5f);
}

void Park(GameObject* level) {
  Tree(level, {-2.6f, 0.0f, 17.0f}, 3.2f, 1.7f);
  Tree(level, {2.4f, 0.0f, 15.0f}, 3.6f, 1.6f);
  Tree(level, {-4.8f, 0.0f, 27.0f}, 3.4f, 1.8f);
  Tree(level, {4.6f, 0.0f, 29.0f}, 3.8f, 1.9f);
  Tree(level, {-0.5f, 0.0f, 35.0f}, 4.2f, 2.2f);
  Tree(level, {0.6f, 0.0f, 21.0f}, 2.4f, 1.1f);
}

// A flat-roofed house whose front parapet hides his feet.
void Rooftop(GameObject* level) {
  // The roof is at 6.0, which has to agree with the height of the feet in this level's plan, or he
  // would start inside the house or above it.
  SolidBox("House", level, {0.0f, 3.0f, 27.0f}, {10.0f, 6.0f, 10.0f}, kWall);
  SolidBox("Parapet", level, {0.0f, 6.35f, 22.2f}, {10.0f, 0.7f, 0.4f}, kBrick);
  SolidBox("Chimney", level, {3.2f, 7.0f, 29.0f}, {0.9f, 2.0f, 0.9f}, kBrick);
  Shape("Door", level, BuiltinMesh::Box, {0.0f, 1.1f, 21.98f}, {1.2f, 2.2f, 0.05f}, kRoof);
  for (float x : {-3.2f, 3.2f})
    for (float y : {1.6f, 4.4f})
      Shape("Window", level, BuiltinMesh::Box, {x, y, 21.98f}, {1.4f, 1.1f, 0.05f}, kWindow);
}

// From the eye at x 0 the wall's end at x 1.8 hides him up to about x 2.0 at z 22. He walks
// between -0.4 and 4.6, so he is clear of the wall for roughly the far half of his way.
void HideWall(GameObject* level) {
  SolidBox("Wall", level, {-0.5f, 1.5f, 20.0f}, {4.6f, 3.0f, 0.5f}, kBrick);
  SolidBox("Bin", level, {3.2f, 0.55f, 19.0f}, {0.9f, 1.1f, 0.9f}, {0.25f, 0.45f, 0.3f, 1.0f});
}

void BossPosts(GameObject* level) {
  Posts(level, 20.0f, -8.0f, 8.0f, 2.0f, 3.0f);
  SolidBox("Crate", level, {-3.0f, 0.45f, 33.5f}, {0.9f, 0.9f, 0.9f}, kCrate);
  SolidBox("Crate", level, {4.0f, 0.45f, 33.0f}, {0.9f, 0.9f, 0.9f}, kCrateDark);
}

LevelPlan Plan(const char* objective, float seconds, glm::vec3 feet, float yaw, float mass) {
  LevelPlan p;
  p.objective = objective;
  p.seconds = seconds;
  p.feet = feet;
  p.yaw = yaw;
  p.mass = mass;
  return p;
}

LevelPlan Dressed(LevelPlan p, std::function<void(GameObject*)> dress) {
  p.dress = std::move(dress);
  return p;
}

// The patrol starts at the plan's own feet, so they have to be set before this call. The plan is
// taken by value and handed back changed.
LevelPlan Walking(LevelPlan p, glm::vec3 to, float speed) {
  p.patrol = std::make_pair(p.feet, to);
  p.patrolSpeed = speed;
  return p;
}

std::vector<LevelPlan> Plans() {
  std::vector<LevelPlan> plans;
  plans.push_back(
      Plan("A burglar is running off with the loot! Put the crosshair on him and tap FIRE to shoot "
           "balloons onto him. Float him up into the sky before the time runs out.",
           30.0f, {0.0f, 0.0f, 14.0f}, 180.0f, 60.0f));
  plans.push_back(
      Plan("He has made it across the square. Drag to aim at him from afar: it "
           "takes a few balloons to lift him.",
           30.0f, {4.0f, 0.0f, 32.0f}, 200.0f, 60.0f));
  plans.push_back(Dressed(Plan("He is hiding behind a stack of crates. Aim over them: a shot "
                               "into the crates is wasted.",
                               35.0f, {0.0f, 0.0f, 24.5f}, 180.0f, 60.0f),
                          Crates));
  plans.push_back(Walking(Plan("He is on the run! Follow him with the crosshair and fire.", 35.0f,
                               {-6.0f, 0.0f, 20.0f}, 90.0f, 60.0f),
                          {6.0f, 0.0f, 20.0f}, 1.6f));
  plans.push_back(Dressed(Plan("He is behind the fence. The posts stop your shots: aim "
                               "between them.",
                               35.0f, {1.0f, 0.0f, 24.0f}, 180.0f, 60.0f),
                          Fence));
  plans.push_back(Dressed(Plan("He is hiding in the park. Find a gap between the trees; up "
                               "above him the sky is clear.",
                               40.0f, {0.0f, 0.0f, 28.0f}, 180.0f, 60.0f),
                          Park));
  LevelPlan launcher = Plan(
      "Today you carry the balloon launcher: its shells fly in an arc and burst into a "
      "balloon where they hit him. Aim a little above him.",
      40.0f, {0.0f, 0.0f, 16.0f}, 180.0f, 60.0f);
  launcher.launcher = true;
  plans.push_back(launcher);
  plans.push_back(Dressed(Plan("He has climbed onto a roof. The parapet stops low shots: aim "
                               "at his chest and float him off the house.",
                               40.0f, {0.0f, 6.0f, 25.5f}, 180.0f, 60.0f),
                          Rooftop));
  plans.push_back(Dressed(Walking(Plan("He keeps ducking behind the wall. Wait for him to step "
                                       "out, then fire.",
                                       45.0f, {-0.4f, 0.0f, 22.0f}, 90.0f, 60.0f),
                                  {4.6f, 0.0f, 22.0f}, 1.2f),
                          HideWall));
  // At 90 kg he weighs half as much again as the others at 60, so he needs that much more lift.
  plans.push_back(Dressed(Walking(Plan("The gang's boss: heavy, far off and on the move behind "
                                       "the posts. It takes plenty of balloons!",
                                       45.0f, {-7.0f, 0.0f, 36.0f}, 90.0f, 90.0f),
                                  {7.0f, 0.0f, 36.0f}, 1.8f),
                          BossPosts));
  return plans;
}

GameObject* BuildLevel(int index, const LevelPlan& plan, GameObject* parent, const Player& player,
                       GameObject* hint) {
  GameObject* level = GameObject::Create("BLevels:" + std::to_string(index), parent);
  level->AddComponent<LevelClock>().seconds = plan.seconds;
  if (plan.dress) plan.dress(level);

  GameObject* enemy = BuildThief(level, plan.feet, plan.yaw, plan.mass);
  if (plan.patrol) {
    auto& walk = enemy->AddComponent<EnemyPatrol>();
    walk.pointA = plan.patrol->first + glm::vec3(0.0f, 0.9f, 0.0f);
    walk.pointB = plan.patrol->second + glm::vec3(0.0f, 0.9f, 0.0f);
    walk.speed = plan.patrolSpeed;
  }

  GameObject* hintVolume = world_build::TriggerBox(
      "HandCollider", level, plan.feet + glm::vec3(0.0f, kHintAbove, 0.0f), {40.0f, 3.0f, 40.0f});
  hintVolume->AddComponent<HandColliderScript>().handPNG = hint;

  // Its height goes with his feet, so he has as far to rise from the roof at 6.0, where the level
  // is won at 17.0, as from the ground. The 80 by 80 spread still catches him when he drifts
  // sideways.
  GameObject* sky = world_build::TriggerBox("Levelcomplete", level,
                                            plan.feet + glm::vec3(0.0f, kCompleteAbove, 0.0f),
                                            {80.0f, 30.0f, 80.0f});
  sky->AddComponent<Levelcomplete>();

  if (plan.launcher) {
    auto& hands = level->AddComponent<LevelLauncher>();
    hands.Launcher = player.launcherModel;
    hands.Gun = player.gunModel;
  }
  // Every level is built up front, so each has to be hidden or all ten would be in play in the
  // same space.
  level->SetActive(false);
  return level;
}

}  // namespace

Levels BuildBalloonLevels(const Player& player, GameObject* hint) {
  Levels out;
  out.parent = GameObject::Create("BLevelsObject");
  GameObject* spots = GameObject::Create("Mode3PlayerT");
  const std::vector<LevelPlan> plans = Plans();
  for (int i = 0; i < static_cast<int>(plans.size()); ++i) {
    const LevelPlan& plan = plans[static_cast<size_t>(i)];
    BuildLevel(i, plan, out.parent, player, hint);
    // Every level is played from the same corner of the square, facing him.
    GameObject* spot = world_build::Point("Mode3PlayerT:" + std::to_string(i), spots,
                                          {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    out.spots.push_back(&spot->transform());
    out.objectives.push_back(plan.objective);
    out.seconds.push_back(plan.seconds);
  }
  return out;
}

}  // namespace balloon
