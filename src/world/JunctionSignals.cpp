/*
 * Derives the lights from the game clock: CycleTime folds the time since Start into one cycle, and
 * AspectOf and AspectAge shift that by the group's turn. No phase is stored, so the lamps, the
 * stop lines and the red-run check all rest on the same sum.
 */
#include "world/JunctionSignals.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "world/WorldSceneData.h"

int JunctionSignals::Groups() const {
  int n = 1;
  // The highest group number sets the count, so a skipped number still takes its turn, with every
  // head red.
  for (const Head& h : heads) n = std::max(n, h.group + 1);
  return n;
}

float JunctionSignals::Cycle() const {
  return static_cast<float>(Groups()) * (green + amber + clearance);
}

float JunctionSignals::CycleTime() const {
  const double c = Cycle();
  const double t = bl::Time::time() - started_ + offset;
  return static_cast<float>(t - std::floor(t / c) * c);
}

JunctionSignals::Aspect JunctionSignals::AspectOf(int group) const {
  const float turn = green + amber + clearance;
  // Negative before the group's turn, which falls through to red.
  const float t = CycleTime() - static_cast<float>(group) * turn;
  if (t >= 0.0f && t < green) return Aspect::Green;
  if (t >= green && t < green + amber) return Aspect::Amber;
  return Aspect::Red;
}

float JunctionSignals::AspectAge(int group) const {
  const float turn = green + amber + clearance;
  const float c = Cycle();
  float t = CycleTime() - static_cast<float>(group) * turn;
  // Wraps back to the group's previous turn. With two groups and the default times, group 1 at 5 s
  // gives -15, then 25, so it has been red for 7 s.
  if (t < 0.0f) t += c;
  if (t < green) return t;
  if (t < green + amber) return t - green;
  return t - green - amber;
}

void JunctionSignals::BusCrossed(int head) {
  if (head < 0 || head >= static_cast<int>(heads.size())) return;
  const int g = heads[static_cast<size_t>(head)].group;
  if (AspectOf(g) != Aspect::Red || AspectAge(g) < kRedGrace) return;
  ++redRuns_;
  // A second run while the warning is up restarts its time.
  warnedAt_ = bl::Time::time();
  if (warning) warning->gameObject().SetActive(true);
}

void JunctionSignals::Start() {
  started_ = bl::Time::time();
  if (warning) warning->gameObject().SetActive(false);
  Show();
}

void JunctionSignals::Update() {
  Show();
  if (warning && warnedAt_ >= 0.0 && bl::Time::time() - warnedAt_ >= kWarningTime) {
    warning->gameObject().SetActive(false);
    warnedAt_ = -1.0;
  }
}

void JunctionSignals::Show() {
  for (const Head& h : heads) {
    const Aspect a = AspectOf(h.group);
    world::SetShown(h.red, a == Aspect::Red, "JunctionSignals", "red");
    world::SetShown(h.amber, a == Aspect::Amber, "JunctionSignals", "amber");
    world::SetShown(h.green, a == Aspect::Green, "JunctionSignals", "green");
    if (h.stopLine) h.stopLine->setEnabled(a != Aspect::Green);
  }
}
