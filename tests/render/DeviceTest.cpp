/*
 * Draws whole frames on the shared offscreen device and checks what comes back: image size and row
 * order, screenshots against the read-back pixels, blending of see-through meshes and refusal of
 * malformed ones. Each test brackets its frames with Begin and End; End fills pixels, which At and
 * CountDiffering then read. The device and renderer outlive the tests, so a size set by one would
 * carry over if SetUp did not go back to 320x180.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/PngWriter.h"
#include "platform/render/Primitives.h"
#include "render/GlFixture.h"

namespace bl::test {
namespace {

class DeviceTest : public GlTest {};

TEST_F(DeviceTest, OffscreenImageFollowsItsSizeAndReadsBackTopRowFirst) {
  // The middle size is smaller than both its neighbours, so a read-back buffer left at an earlier
  // size shows up in the byte count, which for 64x48 must be 64 * 48 * 4 = 12288.
  for (auto [w, h] : {std::pair{200, 100}, std::pair{64, 48}, std::pair{320, 180}}) {
    Resize(w, h);
    ASSERT_EQ(device->width(), w);
    ASSERT_EQ(device->height(), h);
    Begin();
    gfx::QuadStyle top;
    top.color = {1, 0, 0, 1};
    renderer->DrawQuad(gfx::Rect2D{{0, 0}, {float(w), 4}}, top);  // the first four rows
    End();
    ASSERT_EQ(pixels.size(), size_t(w) * h * 4);
    // Row 0 lies in the red strip and row h - 1 does not, so a bottom-up read-back would swap the
    // two results.
    EXPECT_EQ(At(w - 1, 0).r, 255) << w << "x" << h;
    EXPECT_EQ(At(w - 1, h - 1).r, 0) << "the last row is not painted";
  }
}

TEST_F(DeviceTest, ImpossibleSizesKeepTheImageThatWorks) {
  Resize(200, 100);
  // 1 << 20 asks for a width of 1048576, and the refusal must leave 200x100 in place. The zero and
  // negative sizes further down are handled differently: each is raised to 1, which leaves one
  // pixel of four bytes.
  Resize(1 << 20, 100);
  EXPECT_EQ(device->width(), 200);
  EXPECT_EQ(device->height(), 100);
  Resize(0, -5);
  EXPECT_EQ(device->width(), 1);
  EXPECT_EQ(device->height(), 1);
  Begin();
  End();
  EXPECT_EQ(pixels.size(), 4u);
}

TEST_F(DeviceTest, SavedScreenshotMatchesTheFrame) {
  Begin();
  gfx::QuadStyle s;
  s.color = {0.2f, 0.4f, 0.8f, 0.5f};  // half transparent: the file is still opaque
  renderer->DrawQuad(gfx::Rect2D{{10, 10}, {50, 30}}, s);
  End();
  const std::string path = ArtifactPath("device_roundtrip.png");
  std::string why;
  ASSERT_TRUE(device->SaveScreenshot(path, &why)) << why;
  int w = 0, h = 0;
  std::vector<uint8_t> png;
  ASSERT_TRUE(gfx::PngWriter::Read(path, w, h, png, &why)) << why;
  ASSERT_EQ(w, device->width());
  ASSERT_EQ(h, device->height());
  int mismatched = 0;
  for (size_t i = 0; i < png.size(); i += 4) {
    // The || chain yields 0 or 1, so this counts pixels and not channels. Alpha stays out of it
    // because the file must hold 255 whatever the frame holds.
    mismatched += png[i] != pixels[i] || png[i + 1] != pixels[i + 1] || png[i + 2] != pixels[i + 2];
    EXPECT_EQ(png[i + 3], 255);
    // Stops at the first pixel that is not opaque, so that wrong alpha gives one failure and not
    // up to 320 * 180 = 57600 of them.
    if (png[i + 3] != 255) break;
  }
  EXPECT_EQ(mismatched, 0);
  EXPECT_FALSE(gfx::PngWriter::Read("/nonexistent.png", w, h, png, &why));
  EXPECT_NE(why.find("/nonexistent.png"), std::string::npos);
}

TEST_F(DeviceTest, SeeThroughMeshesBlendOverWhatIsBehind) {
  auto frame = [&](float alpha) {
    Begin();
    // With the light off and the ambient at full white the boxes show their own colours unshaded,
    // so the centre pixel depends on alpha alone.
    gfx::DirectionalLight none;
    none.enabled = false;
    renderer->SetLight(none);
    renderer->SetAmbient(glm::vec3(1.0f));
    const gfx::MeshId box = renderer->Builtin(gfx::BuiltinMesh::Box);
    // Blue wall behind, red pane in front (submitted first: order must not matter).
    renderer->DrawMesh(box, glm::scale(glm::translate(glm::mat4(1), {0, 0, 3}), {2, 2, 0.1f}),
                       {1, 0, 0, alpha});
    renderer->DrawMesh(box, glm::scale(glm::translate(glm::mat4(1), {0, 0, 6}), {20, 20, 0.1f}),
                       {0, 0, 1, 1});
    gfx::CameraView v;
    renderer->RenderView(v);
    End();
    return At(160, 90);
  };
  const Rgba solid = frame(1.0f), glass = frame(0.5f);
  EXPECT_GT(solid.r, 250);
  EXPECT_LT(solid.b, 5);
  // Half red over full blue gives 0.5 * 255 = 127.5 in both channels.
  EXPECT_NEAR(glass.r, 128, 4);
  EXPECT_NEAR(glass.b, 128, 4);
  // The counters cover the last frame only, here the glass one; a box has 6 faces of 2 triangles.
  EXPECT_EQ(renderer->stats().triangles, 2 * 12) << "two boxes, the pane and the wall";
}

TEST_F(DeviceTest, SharedMeshesUploadOnceAndMalformedOnesAreRefused) {
  auto mesh = gfx::Primitives::Shared(gfx::Primitives::Sphere(8, 6));
  const gfx::MeshId a = renderer->MeshFor(mesh);
  ASSERT_NE(a, gfx::kNoMesh);
  EXPECT_EQ(renderer->MeshFor(mesh), a);
  EXPECT_NE(renderer->MeshFor(gfx::Primitives::Shared(gfx::Primitives::Sphere(8, 6))), a)
      << "equal geometry in another object is another mesh";
  gfx::MeshData bad;
  bad.positions = {{0, 0, 0}, {1, 0, 0}};
  // The normals are copied just to match the positions in number, so that index 2, the first one
  // past two vertices, is what the message has to name.
  bad.normals = bad.positions;
  bad.indices = {0, 1, 2};
  std::string why;
  EXPECT_EQ(renderer->CreateMesh(bad, &why), gfx::kNoMesh);
  EXPECT_NE(why.find("past its"), std::string::npos) << why;
  // Drawing with an id that is not a mesh is ignored.
  Begin();
  renderer->DrawMesh(4242, glm::mat4(1), glm::vec4(1));
  gfx::CameraView v;
  v.clear = gfx::ClearMode::Color;
  v.clearColor = {0, 0, 0, 1};
  renderer->RenderView(v);
  End();
  EXPECT_EQ(CountDiffering(0, 0, 320, 180, {0, 0, 0, 255}), 0);
  EXPECT_EQ(renderer->stats().meshInstances, 0);
}

}  // namespace
}  // namespace bl::test
