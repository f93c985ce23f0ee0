#include "content/art/DriveIcons.h"

#include <algorithm>
#include <cmath>

#include "content/art/Drawing.h"

namespace art {
namespace {

using glm::vec2;
const glm::vec4 kLightGrey{0.8f, 0.8f, 0.82f, 1.0f};
const glm::vec4 kMidGrey{0.55f, 0.55f, 0.58f, 1.0f};
const glm::vec4 kRed{0.92f, 0.2f, 0.16f, 1.0f};
constexpr int kIcon = 128;
constexpr int kLarge = 256;

vec2 Polar(float degrees, float r) {
  const float a = glm::radians(degrees);
  return r * vec2(std::cos(a), std::sin(a));
}

void Wheel() {
  SpriteCanvas c(kLarge, kLarge);
  c.PaintUnit(
      [](vec2 p) {
        const float spokes = Sdf::Union(Sdf::Capsule(p, {0, 0}, {0.8f, 0.04f}, 0.17f),
                                        Sdf::Union(Sdf::Capsule(p, {0, 0}, {-0.8f, 0.04f}, 0.17f),
                                                   Sdf::Capsule(p, {0, 0}, {0, -0.8f}, 0.2f)));
        return Sdf::Union(spokes, Sdf::Circle(p, 0.27f));
      },
      kLightGrey);
  c.PaintUnit([](vec2 p) { return Sdf::Ring(p, 0.85f, 0.2f); }, kWhite);
  c.PaintUnit([](vec2 p) { return Sdf::Circle(p, 0.15f); }, kWhite);
  // The top mark shows how far the wheel has turned.
  c.PaintUnit(
      [](vec2 p) {
        return Sdf::RoundBox(p - vec2(0.0f, 0.85f), {0.07f, 0.1f}, 0.03f);
      },
      kMidGrey);
  c.Register("steering-wheel");
}

void Pedal() {
  SpriteCanvas c(96, 160);
  c.Paint([](vec2 p) { return Sdf::RoundBox(p, {44.0f, 76.0f}, 16.0f); }, kWhite);
  for (int i = 0; i < 5; ++i) {
    const float y = -48.0f + 24.0f * static_cast<float>(i);
    c.Paint([y](vec2 p) { return Sdf::Capsule(p, {-26.0f, y}, {26.0f, y}, 8.0f); }, kMidGrey);
  }
  c.Register("pedal");
}

// Radial ticks at angles first, first - step, ... (count of them) from radius r0 to r1: only
// the tick nearest the point's angle can be the nearest tick.
class Ticks {
 public:
  Ticks(float first, float step, int count, float r0, float r1, float width)
      : first_(first), step_(step), count_(std::min(count, 16)), r0_(r0), r1_(r1), w_(width) {
    for (int i = 0; i < count_; ++i) dir_[i] = Polar(first - step * static_cast<float>(i), 1.0f);
  }
  float operator()(vec2 p) const {
    // Away from the ring of ticks the gap to it is distance enough (no ink either way).
    const float r = glm::length(p);
    const float gap = std::max(r0_ - r, r - r1_) - w_ * 0.5f;
    if (gap > 0.05f) return gap;
    float a = glm::degrees(std::atan2(p.y, p.x));
    a -= 360.0f * std::floor((a - first_ + 360.0f) / 360.0f);  // into (first - 360, first]
    const int i = static_cast<int>(
        std::clamp(std::round((first_ - a) / step_), 0.0f, static_cast<float>(count_ - 1)));
    // Past either end of the scale the nearest tick is one of the two ends.
    return std::min({Tick(p, i), Tick(p, 0), Tick(p, count_ - 1)});
  }

 private:
  float Tick(vec2 p, int i) const { return Sdf::Capsule(p, dir_[i] * r0_, dir_[i] * r1_, w_); }
  float first_, step_;
  int count_;
  float r0_, r1_, w_;
  vec2 dir_[16];
};

// A 240 degree scale from lower left round to lower right, ticks every 20 degrees, the last
// 40 degrees red.
void Dial() {
  SpriteCanvas c(kLarge, kLarge);
  c.PaintUnit([](vec2 p) { return Sdf::Arc(p, 0.9f, 0.05f, 10.0f, 210.0f); }, kWhite);
  c.PaintUnit([](vec2 p) { return Sdf::Arc(p, 0.9f, 0.05f, -30.0f, 10.0f); }, kRed);
  // Major ticks 0..10 white, 11 and 12 red; minor ticks between them, the last two red.
  c.PaintUnit(Ticks{210.0f, 20.0f, 11, 0.7f, 0.84f, 0.045f}, kWhite);
  c.PaintUnit(Ticks{-10.0f, 20.0f, 2, 0.7f, 0.84f, 0.045f}, kRed);
  c.PaintUnit(Ticks{200.0f, 20.0f, 10, 0.77f, 0.84f, 0.025f}, kLightGrey);
  c.PaintUnit(Ticks{0.0f, 20.0f, 2, 0.77f, 0.84f, 0.025f}, kRed);
  c.Register("dial");
}

void Needle() {
  SpriteCanvas c(kLarge, kLarge);
  c.PaintUnit(
      [](vec2 p) {
        const float blade =
            Sdf::Polygon(p, {{-0.045f, 0.0f}, {0.0f, 0.8f}, {0.045f, 0.0f}}) - 0.01f;
        return Sdf::Union(blade, Sdf::Capsule(p, {0, 0}, {0, -0.16f}, 0.07f));
      },
      kRed);
  c.PaintUnit([](vec2 p) { return Sdf::Circle(p, 0.085f); }, kWhite);
  c.Register("needle");
}

void Indicators() {
  const char* names[2] = {"indicator-right", "indicator-left"};
  for (int i = 0; i < 2; ++i) {
    SpriteCanvas c(kIcon, kIcon);
    const float side = i == 0 ? 1.0f : -1.0f;
    c.PaintUnit(
        [side](vec2 p) {
          p = vec2(p.x * side, p.y) * 1.12f;
          // The dashboard's tell-tale: an arrow drawn in outline, not a plain arrow.
          const float head = Sdf::Polygon(p, {{0.88f, 0.0f}, {0.12f, 0.72f}, {0.12f, -0.72f}});
          const float shaft = Sdf::Box(p - vec2(-0.32f, 0.0f), {0.46f, 0.24f});
          return std::abs(Sdf::Union(head, shaft) - 0.05f) - 0.07f;
        },
        kWhite);
    c.Register(names[i]);
  }
  SpriteCanvas h(kIcon, kIcon);
  const vec2 tri[3] = {{0.0f, 0.8f}, {0.9f, -0.7f}, {-0.9f, -0.7f}};
  const vec2 inner[3] = {tri[0] * 0.42f, tri[1] * 0.42f, tri[2] * 0.42f};
  h.PaintUnit(
      [&](vec2 p) {
        const vec2 q = p - vec2(0.0f, 0.05f);
        return Sdf::Union(std::abs(Sdf::Polygon(q, tri, 3)) - 0.07f,
                          std::abs(Sdf::Polygon(q, inner, 3)) - 0.06f);
      },
      kWhite);
  h.Register("hazard");
}

void Horn() {
  SpriteCanvas c(kIcon, kIcon);
  c.PaintUnit(
      [](vec2 p) {
        const float body = Sdf::Polygon(p, {{-0.78f, 0.2f},
                                            {-0.3f, 0.2f},
                                            {0.22f, 0.58f},
                                            {0.22f, -0.58f},
                                            {-0.3f, -0.2f},
                                            {-0.78f, -0.2f}}) -
                           0.05f;
        const float waves = Sdf::Union(Sdf::Arc(p - vec2(0.2f, 0.0f), 0.38f, 0.09f, -40.0f, 40.0f),
                                       Sdf::Arc(p - vec2(0.2f, 0.0f), 0.62f, 0.09f, -40.0f, 40.0f));
        return Sdf::Union(body, waves);
      },
      kWhite);
  c.Register("horn");
}

float Lamp(vec2 p) {
  // A D-shaped lamp facing right, beams out of its flat side.
  const vec2 q = p - vec2(-0.2f, 0.0f);
  const float dome = Sdf::Intersect(Sdf::Circle(q, 0.52f), q.x - 0.1f);
  float beams = 1e9f;
  for (int i = 0; i < 4; ++i) {
    const float y = 0.42f - 0.28f * static_cast<float>(i);
    beams = Sdf::Union(beams, Sdf::Capsule(p, {0.12f, y}, {0.82f, y - 0.08f}, 0.1f));
  }
  return Sdf::Union(dome, beams);
}

void Headlights() {
  SpriteCanvas on(kIcon, kIcon);
  on.PaintUnit(Lamp, kWhite);
  on.Register("headlight");
  on.Register("light-on");
  SpriteCanvas off(kIcon, kIcon);
  off.PaintUnit(Lamp, kWhite);
  off.EraseUnit([](vec2 p) { return Sdf::Capsule(p, {-0.8f, 0.8f}, {0.8f, -0.8f}, 0.3f); });
  off.PaintUnit(
      [](vec2 p) {
        return Sdf::Capsule(p, {-0.78f, 0.78f}, {0.78f, -0.78f}, 0.11f);
      },
      kWhite);
  off.Register("headlight-off");
  off.Register("light-of");
}

void Camera() {
  SpriteCanvas c(kIcon, kIcon);
  c.PaintUnit(
      [](vec2 p) {
        return Sdf::Union(Sdf::RoundBox(p - vec2(0.0f, -0.1f), {0.82f, 0.54f}, 0.14f),
                          Sdf::RoundBox(p - vec2(-0.22f, 0.5f), {0.26f, 0.14f}, 0.05f));
      },
      kWhite);
  c.EraseUnit([](vec2 p) { return Sdf::Circle(p - vec2(0.0f, -0.1f), 0.38f); });
  c.PaintUnit([](vec2 p) { return Sdf::Circle(p - vec2(0.0f, -0.1f), 0.23f); }, kWhite);
  c.Register("camera");
}

void Reset() {
  SpriteCanvas c(kIcon, kIcon);
  const float end = 70.0f;
  const vec2 e = Polar(end, 0.6f), radial = Polar(end, 1.0f);
  const vec2 along(-radial.y, radial.x);  // the way the arc runs at its end
  c.PaintUnit(
      [&](vec2 p) {
        const float arc = Sdf::Arc(p, 0.6f, 0.17f, end - 280.0f, end);
        const float head = Sdf::Polygon(p, {e + along * 0.34f, e + radial * 0.3f - along * 0.04f,
                                            e - radial * 0.3f - along * 0.04f}) -
                           0.02f;
        return Sdf::Union(arc, head);
      },
      kWhite);
  c.Register("reset");
}

// The orbit buttons: the bus seen from above with the camera's path round it, the arrowhead
// showing which way the view swings.
void Orbits() {
  const char* names[2] = {"orbit-right", "orbit-left"};
  for (int i = 0; i < 2; ++i) {
    SpriteCanvas c(kIcon, kIcon);
    const float side = i == 0 ? 1.0f : -1.0f;
    const float end = 20.0f;
    const vec2 e = Polar(end, 0.68f), radial = Polar(end, 1.0f);
    const vec2 along(-radial.y, radial.x);
    c.PaintUnit(
        [&, side](vec2 p) {
          p.x *= side;
          const float bus = Sdf::RoundBox(p, {0.16f, 0.3f}, 0.05f);
          const float arc = Sdf::Arc(p, 0.68f, 0.14f, end - 220.0f, end);
          const float head = Sdf::Polygon(p, {e + along * 0.32f, e + radial * 0.27f - along * 0.04f,
                                              e - radial * 0.27f - along * 0.04f}) -
                             0.02f;
          return Sdf::Union(bus, Sdf::Union(arc, head));
        },
        kWhite);
    c.Register(names[i]);
  }
}

void Siren() {
  static const vec2 kRays[3] = {Polar(30.0f, 1.0f), Polar(90.0f, 1.0f), Polar(150.0f, 1.0f)};
  SpriteCanvas c(kIcon, kIcon);
  c.PaintUnit(
      [](vec2 p) {
        const vec2 q = p - vec2(0.0f, -0.28f);
        const float dome = Sdf::Intersect(Sdf::Circle(q, 0.5f), -q.y);
        const float base = Sdf::RoundBox(p - vec2(0.0f, -0.4f), {0.68f, 0.12f}, 0.05f);
        float rays = 1e9f;
        for (const vec2& d : kRays)
          rays = Sdf::Union(rays, Sdf::Capsule(q, d * 0.66f, d * 0.92f, 0.1f));
        return Sdf::Union(Sdf::Union(dome, base), rays);
      },
      kWhite);
  c.Register("siren");
}

// The guide's arrow to the next stop, pointing up: a head on a shaft, so it reads the same turned
// any way (a three-cornered head alone turned by 30 degrees looks turned by -90).
void Guide() {
  SpriteCanvas c(kIcon, kIcon);
  c.PaintUnit(
      [](vec2 p) {
        const float head = Sdf::Polygon(p, {{0.0f, 0.9f}, {0.66f, 0.1f}, {-0.66f, 0.1f}}) - 0.05f;
        const float shaft = Sdf::RoundBox(p - vec2(0.0f, -0.38f), {0.2f, 0.52f}, 0.06f);
        return Sdf::Union(head, shaft);
      },
      kWhite);
  c.Register("guide");
}

}  // namespace

void DriveIcons::RegisterAll() {
  Wheel();
  Pedal();
  Dial();
  Needle();
  Indicators();
  Horn();
  Headlights();
  Camera();
  Reset();
  Orbits();
  Siren();
  Guide();
}

}  // namespace art
