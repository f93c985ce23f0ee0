/*
 * Tweens transforms through named states. Update advances elapsed_, turns it into a 0..1 fraction
 * and passes it to Apply, which writes the eased poses to the usable tracks' targets. Enter is
 * where current_ changes, and it refills from_ and usable_ to match the new state's tracks, so the
 * three are indexed alike. SetBool, Play and Update call EnterDefault first, so an animator given
 * its states after Awake still starts.
 */
#include "platform/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/time/Time.h"

namespace bl {
namespace {

float Eased(Animator::Ease ease, float t) {
  switch (ease) {
    case Animator::Ease::Linear:
      return t;
    case Animator::Ease::Smooth:
      return t * t * (3.0f - 2.0f * t);
    // Runs from 0 to 1 but passes 1 on the way: t = 0.5 gives 1 - 0.338 + 0.425 = 1.088. Only
    // single-key tracks show the overshoot, because AlongPath stops at its last key.
    case Animator::Ease::OutBack: {
      constexpr float c = 1.70158f;
      const float u = t - 1.0f;
      return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
    }
  }
  return t;
}

// Angles blend as plain numbers without wrapping at 360, which is why Enter adjusts the start
// angles.
Pose Mix(const Pose& a, const Pose& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::mix(a.eulerAngles, b.eulerAngles, t),
          glm::mix(a.scale, b.scale, t)};
}

// A point along a path of poses, at constant speed where the keys move the object and
// evenly spread where they only turn or scale it.
Pose AlongPath(const std::vector<Pose>& keys, float t) {
  const size_t segments = keys.size() - 1;
  float total = 0.0f;
  for (size_t i = 0; i < segments; ++i)
    total += glm::distance(keys[i].position, keys[i + 1].position);
  if (t <= 0.0f) return keys.front();
  if (t >= 1.0f) return keys.back();
  // With four keys, t = 0.5 gives x = 1.5, halfway from keys[1] to keys[2].
  if (total <= 1e-6f) {
    const float x = t * static_cast<float>(segments);
    const size_t i = std::min(segments - 1, static_cast<size_t>(x));
    return Mix(keys[i], keys[i + 1], x - static_cast<float>(i));
  }
  // With segments 3 and 1 long, t = 0.875 gives along = 3.5; the first segment uses up 3, leaving
  // 0.5, the middle of the second.
  float along = t * total;
  for (size_t i = 0; i < segments; ++i) {
    const float len = glm::distance(keys[i].position, keys[i + 1].position);
    // The last segment also takes any rounding excess, and a zero length is never divided by.
    if (along <= len || i + 1 == segments)
      return Mix(keys[i], keys[i + 1], len > 0.0f ? std::min(1.0f, along / len) : 1.0f);
    along -= len;
  }
  return keys.back();
}

}  // namespace

const Animator::State* Animator::Find(std::string_view name) const {
  for (const State& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
  bool known = false;
  for (auto& p : params_)
    if (p.first == name) {
      p.second = value;
      known = true;
    }
  if (!known) params_.emplace_back(std::string(name), value);
  // The default state has to be current before fromState is compared with it. The transition is
  // tried even when the value did not change.
  EnterDefault();
  TakeTransition(name, value);
}

bool Animator::GetBool(std::string_view name) const {
  for (const auto& p : params_)
    if (p.first == name) return p.second;
  return false;
}

float Animator::normalizedTime() const {
  const State* s = Find(current_);
  if (!s || !(s->duration > 0.0f)) return 1.0f;
  if (s->loop) return std::fmod(elapsed_, s->duration) / s->duration;
  return std::min(1.0f, elapsed_ / s->duration);
}

void Animator::Play(std::string_view state) {
  EnterDefault();
  const State* s = Find(state);
  if (!s) {
    LogErrorOnce("animator on \"" + gameObject().name() + "\" has no state named \"" +
                 std::string(state) + "\"");
    return;
  }
  Enter(*s);
}

Transform& Animator::TargetOf(const Track& track) const {
  return track.target ? *track.target : transform();
}

void Animator::Enter(const State& state) {
  current_ = state.name;
  elapsed_ = 0.0f;
  finished_ = false;
  from_.assign(state.tracks.size(), Pose{});
  usable_.assign(state.tracks.size(), 0);
  for (size_t i = 0; i < state.tracks.size(); ++i) {
    const Track& tr = state.tracks[i];
    if (tr.target && !tr.target->IsChildOf(transform())) {
      LogErrorOnce("animator on \"" + gameObject().name() + "\", state \"" + state.name +
                   "\": a track aims at \"" + tr.target->gameObject().name() +
                   "\", which is not below the animator; the track is skipped");
      continue;
    }
    if (tr.keys.empty()) continue;
    usable_[i] = 1;
    const Transform& t = TargetOf(tr);
    Pose& f = from_[i];
    f.position = t.localPosition();
    f.scale = t.localScale();
    // Turn the short way to the key rather than the way the Euler read-back happens to give.
    const glm::vec3 e = t.localEulerAngles(), k = tr.keys.front().eulerAngles;
    // For e = 350 and k = 10 the short turn is 20, so the start becomes -10 and the tween runs
    // from -10 to 10, not back through 180.
    for (int a = 0; a < 3; ++a) f.eulerAngles[a] = k[a] - DeltaAngle(e[a], k[a]);
  }
}

bool Animator::TakeTransition(std::string_view parameter, bool value) {
  for (const Transition& tr : transitions) {
    if (tr.parameter != parameter || (!parameter.empty() && tr.value != value)) continue;
    if (!tr.fromState.empty() && tr.fromState != current_) continue;
    // Skipping the current state keeps a repeated SetBool from restarting it.
    if (tr.toState == current_) continue;
    if (const State* s = Find(tr.toState)) {
      Enter(*s);
      return true;
    }
    LogErrorOnce("animator on \"" + gameObject().name() + "\" has a transition to \"" + tr.toState +
                 "\", which is not one of its states");
  }
  return false;
}

void Animator::Apply(const State& state, float t) {
  const float e = Eased(state.ease, t);
  // usable_ was sized on entry, so tracks added to the state since then wait for the next Enter.
  for (size_t i = 0; i < state.tracks.size() && i < usable_.size(); ++i) {
    if (!usable_[i]) continue;
    const Track& tr = state.tracks[i];
    // Only a single key starts from the captured pose; a longer path begins at its own first key.
    const Pose p = tr.keys.size() == 1 ? Mix(from_[i], tr.keys[0], e) : AlongPath(tr.keys, e);
    Transform& target = TargetOf(tr);
    if (tr.position) target.setLocalPosition(p.position);
    if (tr.rotation) target.setLocalEulerAngles(p.eulerAngles);
    if (tr.scale) target.setLocalScale(p.scale);
  }
}

void Animator::Awake() {
  EnterDefault();
}

// The default state, entered once there are states to enter.
void Animator::EnterDefault() {
  if (!current_.empty() || states.empty()) return;
  const State* s = defaultState.empty() ? &states.front() : Find(defaultState);
  if (!s) {
    LogError("animator on \"" + gameObject().name() + "\" has no default state \"" + defaultState +
             "\"; starting in \"" + states.front().name + "\"");
    s = &states.front();
  }
  Enter(*s);
}

void Animator::Update() {
  EnterDefault();
  const State* s = Find(current_);
  if (!s || finished_) return;
  const float dt = s->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  elapsed_ += dt * std::max(0.0f, speed);
  // A duration that is not positive goes straight to the end pose.
  float t = 1.0f;
  if (s->duration > 0.0f) {
    if (s->loop) {
      elapsed_ = std::fmod(elapsed_, s->duration);  // a train may run for hours
      t = elapsed_ / s->duration;
    } else {
      t = std::min(1.0f, elapsed_ / s->duration);
    }
  }
  if (!s->loop && t >= 1.0f) finished_ = true;
  Apply(*s, t);
  // Runs after Apply, so the next state captures the finished pose as its start. If nothing
  // matches, finished_ stays set and Update idles until SetBool or Play enters a state.
  if (finished_) TakeTransition({}, false);
}

}  // namespace bl
