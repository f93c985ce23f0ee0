/*
 * Turns the canvases' object trees into quads and text for the 2D renderer. Draw first matches the
 * canvas to the frame's size, because both the layout and ToPixels read it. DrawTree then carries
 * each parent's node down to its children and hands an object's graphics to DrawImage or
 * DrawLabel. Those choose a style, and ToPixels supplies the placement that takes layout from UI
 * space, where y points up, to window pixels, where y points down.
 */
#include "platform/ui/UiRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentKinds.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace bl::ui {
namespace {

// The renderer's placement of a rectangle of UI space: its own pixel offsets (x right, y down
// from the top-left corner, at the canvas's pixel scale) through the object's map to UI
// space, then to window pixels.
gfx::Placement2D ToPixels(const glm::mat3& toUi, const Rect& r) {
  const float s = Canvas::scaleFactor();
  const float h = static_cast<float>(Canvas::screenSizePx().y);
  // Pixel offset (0, 0) lands on the rectangle's top-left corner, and dividing by the scale undoes
  // the pixel size returned below. At scale 2 a rectangle 50 units high is 100 pixels, and offset
  // y = 100 comes out at its bottom edge.
  glm::mat3 offsetToLocal(1.0f);
  offsetToLocal[0] = {1.0f / s, 0.0f, 0.0f};
  offsetToLocal[1] = {0.0f, -1.0f / s, 0.0f};
  offsetToLocal[2] = {r.x, r.y + r.height, 1.0f};
  glm::mat3 uiToPixels(1.0f);
  uiToPixels[0] = {s, 0.0f, 0.0f};
  uiToPixels[1] = {0.0f, -s, 0.0f};
  uiToPixels[2] = {0.0f, h, 1.0f};
  return {uiToPixels * toUi * offsetToLocal, glm::vec2(r.width, r.height) * s};
}

gfx::FillOrigin OriginOf(const Image& img) {
  switch (img.fillMethod) {
    case FillMethod::Horizontal:
      return img.fillOrigin == 1 ? gfx::FillOrigin::Right : gfx::FillOrigin::Left;
    case FillMethod::Vertical:
      return img.fillOrigin == 1 ? gfx::FillOrigin::Top : gfx::FillOrigin::Bottom;
    case FillMethod::Radial360: {
      constexpr gfx::FillOrigin kRadial[4] = {gfx::FillOrigin::Bottom, gfx::FillOrigin::Right,
                                              gfx::FillOrigin::Top, gfx::FillOrigin::Left};
      // Out-of-range origins are clamped so they can't index past the table.
      return kRadial[std::clamp(img.fillOrigin, 0, 3)];
    }
    case FillMethod::None:
      break;
  }
  return gfx::FillOrigin::Default;
}

gfx::FillMethod MethodOf(FillMethod m) {
  switch (m) {
    case FillMethod::Horizontal:
      return gfx::FillMethod::Horizontal;
    case FillMethod::Vertical:
      return gfx::FillMethod::Vertical;
    case FillMethod::Radial360:
      return gfx::FillMethod::Radial360;
    case FillMethod::None:
      break;
  }
  return gfx::FillMethod::None;
}

// A whole sprite over its trimmed texels only: the same picture for fewer blended pixels.
void DrawTrimmed(gfx::Renderer& r, const Sprite& sp, const UiNode& node, const Rect& rect,
                 gfx::QuadStyle style) {
  const glm::ivec4 t = sp.regions.trim;
  // An empty trim box means there are no texels to draw.
  if (t.z <= t.x || t.w <= t.y) return;
  const glm::vec4 size(static_cast<float>(sp.width), static_cast<float>(sp.height),
                       static_cast<float>(sp.width), static_cast<float>(sp.height));
  // The trim box as fractions of the sprite: texels 10 to 60 of a width of 100 become 0.1 to 0.6.
  // The placement still covers the whole rectangle.
  style.piece = glm::vec4(t) / size;
  r.DrawQuad(ToPixels(node.toUi, rect), style);
}

// Nine pieces: corners at their own size, edges stretched one way, the middle both ways.
void DrawSliced(gfx::Renderer& r, const Image& img, const UiNode& node, gfx::QuadStyle style) {
  const Sprite& sp = *img.sprite;
  const Rect& rc = node.rect;
  // Border order is left, bottom, right, top, in UI units once scaled.
  glm::vec4 b = glm::max(img.sliceBorder, glm::vec4(0.0f)) * std::max(img.sliceScale, 0.0f);
  // Borders wider than the rectangle shrink together.
  const float fx = b.x + b.z > rc.width ? rc.width / (b.x + b.z) : 1.0f;
  const float fy = b.y + b.w > rc.height ? rc.height / (b.y + b.w) : 1.0f;
  // With left and right borders of 30 in a width of 40, fx is 2/3, so each becomes 20 and the
  // middle column vanishes.
  b *= glm::vec4(fx, fy, fx, fy);
  const float xs[4] = {rc.x, rc.x + b.x, rc.x + rc.width - b.z, rc.x + rc.width};
  const float ys[4] = {rc.y, rc.y + b.y, rc.y + rc.height - b.w, rc.y + rc.height};
  const float w = static_cast<float>(sp.width), h = static_cast<float>(sp.height);
  // Texture cuts use the unscaled border, so a shrunken corner still shows its whole piece of the
  // sprite. The v values fall as ys rises, since v = 0 is the top of the picture.
  const float us[4] = {0.0f, img.sliceBorder.x / w, 1.0f - img.sliceBorder.z / w, 1.0f};
  const float vs[4] = {1.0f, 1.0f - img.sliceBorder.y / h, img.sliceBorder.w / h, 0.0f};
  style.fill = gfx::FillMethod::None;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // Skips pieces with no area, such as the edges of a zero border.
      if (!(cell.width > 0.0f) || !(cell.height > 0.0f)) continue;
      style.uvRect = {us[i], vs[j + 1], us[i + 1], vs[j]};
      r.DrawQuad(ToPixels(node.toUi, cell), style);
    }
}

void DrawImage(gfx::Renderer& r, const Image& img, const UiNode& node) {
  const glm::vec4 color = img.drawColor();
  if (!(color.a > 0.0f)) return;
  gfx::QuadStyle style;
  style.color = color;
  Rect rect = node.rect;
  if (img.sprite) {
    style.texture = r.TextureFor(*img.sprite);
    // Sliced images return here, so neither preserveAspect nor the fill settings affect them.
    if (img.sliced && style.texture != gfx::kNoTexture) {
      DrawSliced(r, img, node, style);
      return;
    }
    if (img.preserveAspect && img.sprite->width > 0 && img.sprite->height > 0) {
      // Fit the picture inside the rectangle, centred, at its own shape.
      const float aspect = static_cast<float>(img.sprite->width) / img.sprite->height;
      const glm::vec2 c = rect.center();
      // A square sprite in a 200 by 100 rectangle has the wider rectangle, so the width drops to
      // 100 and the height stays.
      float w = rect.width, h = rect.height;
      if (w / h > aspect)
        w = h * aspect;
      else
        h = w / aspect;
      rect = Rect{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    }
  }
  // Partly filled sprites, and images without a sprite or texture, go on to the full quad below.
  if (img.sprite && img.fillMethod == FillMethod::None && style.texture != gfx::kNoTexture) {
    DrawTrimmed(r, *img.sprite, node, rect, style);
    return;
  }
  style.fill = MethodOf(img.fillMethod);
  style.fillAmount = img.fillAmount();
  style.fillOrigin = OriginOf(img);
  style.fillClockwise = img.fillClockwise;
  r.DrawQuad(ToPixels(node.toUi, rect), style);
}

void DrawLabel(gfx::Renderer& r, const Text& t, const UiNode& node) {
  const glm::vec4 color = t.drawColor();
  if (t.text.empty() || !(color.a > 0.0f)) return;
  const float s = Canvas::scaleFactor();
  gfx::TextStyle style;
  style.size = t.fontSize * s;
  style.color = color;
  const int a = static_cast<int>(t.alignment);
  constexpr gfx::HAlign kH[3] = {gfx::HAlign::Left, gfx::HAlign::Center, gfx::HAlign::Right};
  constexpr gfx::VAlign kV[3] = {gfx::VAlign::Top, gfx::VAlign::Middle, gfx::VAlign::Bottom};
  // Alignment counts along rows of three from the top left: 5 gives column 2, right, and row 1,
  // middle.
  style.hAlign = kH[a % 3];
  style.vAlign = kV[std::clamp(a / 3, 0, 2)];
  style.wrap = t.wrap;
  style.lineSpacing = t.lineSpacing;
  if (t.outline && t.outlineWidth > 0.0f) {
    style.outline = t.outlineWidth * s;
    style.outlineColor = t.outlineColor;
    // The outline takes the tint's alpha so that it fades along with the letters.
    style.outlineColor.a *= t.tint.a;
  }
  const gfx::Placement2D place = ToPixels(node.toUi, node.rect);
  if (!t.bold) {
    r.DrawText(t.text, place, style);
    return;
  }
  // Bold: outlines of both copies first, then both fills, so no outline crosses a letter.
  gfx::Placement2D shifted = place;
  // The second copy sits 3.5% of the pixel size to the right, but at least one pixel: 1.4 pixels
  // at size 40.
  const float d = std::max(1.0f, style.size * 0.035f);
  // Multiplying on the right shifts in the text's own pixel offsets, so the copy follows a rotated
  // label.
  shifted.toScreen = place.toScreen * glm::mat3(1, 0, 0, 0, 1, 0, d, 0, 1);
  if (style.outline > 0.0f) {
    gfx::TextStyle under = style;
    // A clear fill leaves just the outline in this pass.
    under.color.a = 0.0f;
    r.DrawText(t.text, place, under);
    r.DrawText(t.text, shifted, under);
  }
  style.outline = 0.0f;
  r.DrawText(t.text, place, style);
  r.DrawText(t.text, shifted, style);
}

void DrawTree(gfx::Renderer& r, GameObject& o, const UiNode& node) {
  for (const auto& c : o.components()) {
    const ComponentKinds k = ComponentKinds::Of(*c);
    // Skips this component alone; the object's other graphics and its children still draw.
    if (!k.graphic || !c->isActiveAndEnabled()) continue;
    if (k.image)
      DrawImage(r, static_cast<const Image&>(*c), node);
    else if (k.text)
      DrawLabel(r, static_cast<const Text&>(*c), node);
  }
  const Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    // Skipping a child drops its whole subtree.
    if (!child.activeInHierarchy() || child.destroyPending()) continue;
    DrawTree(r, child, UiLayout::Child(child, node));
  }
}

}  // namespace

void UiRenderer::Draw(gfx::Renderer& renderer) {
  // A frame with no area keeps the last canvas size.
  if (renderer.width() > 0 && renderer.height() > 0 &&
      Canvas::screenSizePx() != glm::ivec2(renderer.width(), renderer.height()))
    Canvas::SetScreenSize(renderer.width(), renderer.height());
  for (Canvas* c : Canvas::DrawOrder()) {
    GameObject& root = c->gameObject();
    if (!root.destroyPending()) DrawTree(renderer, root, UiLayout::Screen());
  }
}

}  // namespace bl::ui
