/*
 * Draws the menu pictures from signed distance shapes and registers each under a fixed name. Each
 * picture has its own canvas: shapes are painted in white, holes are then erased where needed, and
 * the result is registered last. Erasing has to follow painting, or the paint would fill the hole
 * again.
 */
#include "content/art/MenuIcons.h"

#include <cmath>

#include "content/art/Drawing.h"

namespace art {
namespace {

using glm::vec2;
constexpr int kIcon = 128;

void Panels() {
  // 96 px with 40 px corners: sliced, one picture serves panels of any size.
  SpriteCanvas panel(96, 96);
  // Half of 96 is 48, so a half size of 47 leaves a 1 px margin for the soft edge. The 30 px
  // rounding ends 31 px in, inside the 40 px corner that slicing leaves unstretched.
  panel.Paint([](vec2 p) { return Sdf::RoundBox(p, vec2(47.0f), 30.0f); }, kWhite);
  panel.Register("panel");
  SpriteCanvas frame(96, 96);
  frame.Paint(
      [](vec2 p) {
        // The inner box is 7 px smaller in both half size and corner radius, so the corners share
        // a centre and the band stays 7 px wide all round.
        return Sdf::Subtract(Sdf::RoundBox(p, vec2(47.0f), 30.0f),
                             Sdf::RoundBox(p, vec2(40.0f), 23.0f));
      },
      kWhite);
  frame.Register("panel-outline");
}

void Round() {
  SpriteCanvas circle(kIcon, kIcon);
  circle.PaintUnit([](vec2 p) { return Sdf::Circle(p, 0.97f); }, kWhite);
  circle.Register("circle");
  SpriteCanvas ring(kIcon, kIcon);
  ring.PaintUnit([](vec2 p) { return Sdf::Ring(p, 0.87f, 0.18f); }, kWhite);
  ring.Register("ring");
}

// A rounded triangle pointing right, turned to face each way.
void Arrows() {
  // The order matters: entry i is the right arrow turned i quarter turns anticlockwise.
  const char* names[4] = {"arrow-right", "arrow-up", "arrow-left", "arrow-down"};
  for (int i = 0; i < 4; ++i) {
    SpriteCanvas c(kIcon, kIcon);
    c.PaintUnit(
        [i](vec2 p) {
          // The point is turned instead of the shape. For i = 1 the point (0, 1) becomes (1, 0),
          // so the tip that lies to the right shows at the top.
          for (int k = 0; k < i; ++k) p = vec2(p.y, -p.x);  // a quarter turn back per step
          // Taking 0.12 off the distance grows the triangle and rounds its corners; the tip moves
          // from 0.62 to 0.74.
          return Sdf::Polygon(p, {{0.62f, 0.0f}, {-0.4f, 0.68f}, {-0.4f, -0.68f}}) - 0.12f;
        },
        kWhite);
    c.Register(names[i]);
  }
  SpriteCanvas play(kIcon, kIcon);
  play.PaintUnit(
      [](vec2 p) {
        return Sdf::Polygon(p, {{0.7f, 0.0f}, {-0.42f, 0.7f}, {-0.42f, -0.7f}}) - 0.1f;
      },
      kWhite);
  play.Register("play");
}

void Marks() {
  SpriteCanvas check(kIcon, kIcon);
  check.PaintUnit(
      [](vec2 p) {
        // Both strokes share the point (-0.18, -0.45), so the corner of the tick has no gap.
        return Sdf::Union(Sdf::Capsule(p, {-0.62f, 0.02f}, {-0.18f, -0.45f}, 0.26f),
                          Sdf::Capsule(p, {-0.18f, -0.45f}, {0.66f, 0.52f}, 0.26f));
      },
      kWhite);
  check.Register("check");

  SpriteCanvas close(kIcon, kIcon);
  close.PaintUnit(
      [](vec2 p) {
        return Sdf::Union(Sdf::Capsule(p, {-0.55f, -0.55f}, {0.55f, 0.55f}, 0.24f),
                          Sdf::Capsule(p, {-0.55f, 0.55f}, {0.55f, -0.55f}, 0.24f));
      },
      kWhite);
  close.Register("close");

  SpriteCanvas pause(kIcon, kIcon);
  pause.PaintUnit(
      [](vec2 p) {
        return Sdf::Union(Sdf::RoundBox(p - vec2(-0.32f, 0.0f), {0.16f, 0.64f}, 0.08f),
                          Sdf::RoundBox(p - vec2(0.32f, 0.0f), {0.16f, 0.64f}, 0.08f));
      },
      kWhite);
  pause.Register("pause");

  SpriteCanvas star(kIcon, kIcon);
  vec2 pts[10];
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, starting at the top, alternate between the outer and inner
    // radius. Corner 0 lands at (0, 0.92 - 0.05) = (0, 0.87). The lower tips reach less far than
    // the top one, so the shift down centres the star better.
    const float a = glm::radians(90.0f + 36.0f * static_cast<float>(i));
    const float r = i % 2 == 0 ? 0.92f : 0.4f;
    pts[i] = r * vec2(std::cos(a), std::sin(a)) - vec2(0.0f, 0.05f);
  }
  star.PaintUnit([&pts](vec2 p) { return Sdf::Polygon(p, pts, 10) - 0.03f; }, kWhite);
  star.Register("star");
}

void Things() {
  SpriteCanvas lock(kIcon, kIcon);
  lock.PaintUnit(
      [](vec2 p) {
        const float body = Sdf::RoundBox(p - vec2(0.0f, -0.3f), {0.62f, 0.48f}, 0.12f);
        // A half ring with two straight legs. The legs end at y = 0, below the body's top edge at
        // -0.3 + 0.48 = 0.18, so the two parts join.
        const float shackle =
            Sdf::Union(Sdf::Arc(p - vec2(0.0f, 0.28f), 0.36f, 0.17f, 0, 180),
                       Sdf::Union(Sdf::Capsule(p, {-0.36f, 0.28f}, {-0.36f, 0.0f}, 0.17f),
                                  Sdf::Capsule(p, {0.36f, 0.28f}, {0.36f, 0.0f}, 0.17f)));
        return Sdf::Union(body, shackle);
      },
      kWhite);
  lock.EraseUnit([](vec2 p) {
    return Sdf::Union(Sdf::Circle(p - vec2(0.0f, -0.2f), 0.13f),
                      Sdf::Capsule(p, {0.0f, -0.2f}, {0.0f, -0.5f}, 0.11f));
  });
  lock.Register("lock");

  SpriteCanvas home(kIcon, kIcon);
  home.PaintUnit(
      [](vec2 p) {
        const float roof =
            Sdf::Polygon(p, {{0.0f, 0.78f}, {0.82f, 0.02f}, {-0.82f, 0.02f}}) - 0.08f;
        const float walls = Sdf::RoundBox(p - vec2(0.0f, -0.38f), {0.56f, 0.46f}, 0.06f);
        return Sdf::Union(roof, walls);
      },
      kWhite);
  // The door reaches down to -0.55 - 0.3 = -0.85, just past the walls' lower edge at -0.84, so no
  // white sliver is left under it.
  home.EraseUnit([](vec2 p) {
    return Sdf::RoundBox(p - vec2(0.0f, -0.55f), {0.16f, 0.3f}, 0.04f);
  });
  home.Register("home");

  SpriteCanvas video(kIcon, kIcon);
  video.PaintUnit(
      [](vec2 p) {
        const float body = Sdf::RoundBox(p - vec2(-0.18f, 0.0f), {0.6f, 0.46f}, 0.14f);
        // The triangle's tip meets the body's right edge at -0.18 + 0.6 = 0.42, and the 0.04
        // growth makes them overlap.
        const float lens =
            Sdf::Polygon(p, {{0.42f, 0.0f}, {0.92f, 0.42f}, {0.92f, -0.42f}}) - 0.04f;
        return Sdf::Union(body, lens);
      },
      kWhite);
  video.EraseUnit([](vec2 p) {
    return Sdf::Polygon(p, {{0.12f, 0.0f}, {-0.36f, 0.26f}, {-0.36f, -0.26f}}) - 0.02f;
  });
  video.Register("video");

  SpriteCanvas coin(kIcon, kIcon);
  coin.PaintUnit([](vec2 p) { return Sdf::Circle(p, 0.95f); }, kWhite);
  coin.EraseUnit([](vec2 p) { return Sdf::Ring(p, 0.76f, 0.08f); });
  vec2 star[10];
  for (int i = 0; i < 10; ++i) {
    const float a = glm::radians(90.0f + 36.0f * static_cast<float>(i));
    star[i] = (i % 2 == 0 ? 0.46f : 0.2f) * vec2(std::cos(a), std::sin(a)) - vec2(0.0f, 0.03f);
  }
  // The star's tips reach about 0.46 from the centre, well inside the groove at 0.76, so a white
  // band stays between them.
  coin.EraseUnit([&star](vec2 p) { return Sdf::Polygon(p, star, 10); });
  coin.Register("coin");
}

}  // namespace

void MenuIcons::RegisterAll() {
  Panels();
  Round();
  Arrows();
  Marks();
  Things();
}

}  // namespace art
