#include "content/world/LevelSignalBuilder.h"

#include <algorithm>
#include <string>

#include "content/levelfile/LevelFile.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "content/world/LevelBuilderShapes.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "world/JunctionSignals.h"
#include "world/StopLine.h"

using bl::GameObject;
using bl::gfx::BuiltinMesh;

namespace world_build {

namespace {

const glm::vec4 kPole{0.22f, 0.23f, 0.25f, 1.0f};
const glm::vec4 kHousing{0.10f, 0.10f, 0.11f, 1.0f};
const glm::vec4 kPaint{0.95f, 0.95f, 0.93f, 1.0f};
// Unlit lenses, and lit lamps brighter than white so that they glow by day and by night. Their
// weaker channels stay low: a bright colour is cut off at white channel by channel.
const glm::vec4 kLensRed{0.28f, 0.05f, 0.04f, 1.0f};
const glm::vec4 kLensAmber{0.30f, 0.18f, 0.03f, 1.0f};
const glm::vec4 kLensGreen{0.04f, 0.22f, 0.10f, 1.0f};
const glm::vec4 kLitRed{5.0f, 0.15f, 0.1f, 1.0f};
const glm::vec4 kLitAmber{5.0f, 2.2f, 0.1f, 1.0f};
const glm::vec4 kLitGreen{0.15f, 4.0f, 0.5f, 1.0f};
constexpr float kHeadHeight = 3.6f;
constexpr float kLampGap = 0.44f;
constexpr float kLamp = 0.34f;

// A head of three lenses on a pole, facing -z; the lit lamps go into the groups, which the
// lights show and hide.
void Head(GameObject* root, glm::vec3 at, GameObject* const (&lit)[3]) {
  GameObject* post = Point("Signal", root, at);
  SolidBox("Pole", post, {0, kHeadHeight * 0.5f, 0}, {0.16f, kHeadHeight, 0.16f}, kPole);
  GameObject* head = Point("Head", post, {0, kHeadHeight, 0});
  Shape("Housing", head, BuiltinMesh::Box, {0, 0, 0}, {0.52f, 1.45f, 0.3f}, kHousing);
  const glm::vec4 lenses[3] = {kLensRed, kLensAmber, kLensGreen};
  const glm::vec4 lamps[3] = {kLitRed, kLitAmber, kLitGreen};
  for (int i = 0; i < 3; ++i) {
    const float y = kLampGap * static_cast<float>(1 - i);
    Shape("Visor", head, BuiltinMesh::Box, {0, y + 0.2f, -0.24f}, {0.5f, 0.04f, 0.18f}, kHousing);
    Shape("Lens", head, BuiltinMesh::Sphere, {0, y, -0.16f}, glm::vec3(kLamp), lenses[i]);
    // The lit lamp stands where the head stands, in its group.
    const glm::vec3 p = at + glm::vec3(0, kHeadHeight + y, -0.18f);
    Shape("Lamp", lit[i], BuiltinMesh::Sphere, p, glm::vec3(kLamp + 0.02f), lamps[i]);
  }
}

// One approach, in its own frame: x to the right of the traffic coming in, z the way it
// drives, the stop line at z = 0.
JunctionSignals::Head Approach(const levelfile::Street& s, const levelfile::SignalApproach& a,
                               float half, int index, JunctionSignals& signals,
                               GameObject* parent) {
  const levelfile::StreetFrame f = s.At(a.line);
  const float yaw = f.heading + (a.forward ? 0.0f : 180.0f);
  GameObject* root = Point("Approach:" + std::to_string(index), parent,
                           glm::vec3(f.position.x, s.Height(a.line), f.position.y), Yaw(yaw));
  const float lanes = static_cast<float>(s.lanes) * s.laneWidth;
  Shape("Line", root, BuiltinMesh::Box, {lanes * 0.5f, 0.02f, 0.0f}, {lanes, 0.02f, 0.4f}, kPaint);
  const float kerb = s.KerbOffset();
  GameObject* line = TriggerBox("StopLine", root, {kerb * 0.5f, 0.0f, 0.0f}, {kerb, 3.0f, 0.6f});
  line->layer = kStopLineLayer;
  auto& watch = line->AddComponent<StopLine>();
  watch.signals = &signals;
  watch.head = index;

  // A head on the pavement just past the line, and one beyond the junction on the same side,
  // both facing the traffic coming in.
  GameObject* lit[3] = {Point("Red", root, {}), Point("Amber", root, {}), Point("Green", root, {})};
  const float x = kerb + levelfile::Street::kKerbWidth + std::min(s.pavement, 1.2f) * 0.5f;
  Head(root, {x, 0.0f, 0.6f}, lit);
  Head(root, {x, 0.0f, 2.0f * (half + levelfile::kStopLineBack) + 1.0f}, lit);
  for (GameObject* g : lit) g->SetActive(false);
  JunctionSignals::Head h;
  h.group = a.group;
  h.red = lit[0];
  h.amber = lit[1];
  h.green = lit[2];
  h.stopLine = line->GetComponent<bl::Collider>();
  return h;
}

bl::ui::Text* Warning() {
  GameObject* canvas = level_ui::MakeCanvas("SignalsUI", 0);
  bl::ui::Text& text =
      level_ui::MakeText("warning", canvas, level_ui::kCentre, {0.0f, 230.0f}, {900.0f, 120.0f},
                         "Red light!", level_ui::kHudTextSize, {1.0f, 0.30f, 0.25f, 1.0f});
  text.gameObject().SetActive(false);
  return &text;
}

}  // namespace

void BuildTrafficLights(const levelfile::LevelData& data, GameObject* parent) {
  if (data.trafficLights.empty()) return;
  GameObject* group = GameObject::Create("TrafficLights", parent);
  bl::ui::Text* warning = Warning();
  int n = 0;
  for (const levelfile::TrafficLights& l : data.trafficLights) {
    GameObject* junction =
        Point("Junction:" + std::to_string(n++), group, glm::vec3(l.centre.x, 0.0f, l.centre.y));
    auto& signals = junction->AddComponent<JunctionSignals>();
    signals.green = l.green;
    signals.amber = l.amber;
    signals.clearance = l.clearance;
    signals.offset = l.offset;
    signals.warning = warning;
    // The approaches are placed in the world; the junction's own object only holds them.
    GameObject* approaches = GameObject::Create("Approaches", group);
    int k = 0;
    for (const levelfile::SignalApproach& a : l.approaches)
      signals.heads.push_back(
          Approach(*data.FindStreet(a.street), a, l.half, k++, signals, approaches));
  }
}

}  // namespace world_build
