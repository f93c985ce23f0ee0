/*
 * Turns RGBA byte vectors into PNG files and back through stb. Write copies the pixels, makes the
 * copy opaque and encodes it; Read fetches the file's bytes through AssetFile and decodes them.
 * Both report failure by returning false.
 */
#include "platform/render/PngWriter.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/core/AssetFile.h"

namespace bl::gfx {

bool PngWriter::Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgba, bool bottomRowFirst, std::string* error) {
  // Surplus bytes in rgba are allowed and ignored: a 2x2 image needs 16. The cast makes the
  // product size_t, so large sizes do not overflow int.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    if (error) *error = "no image to write to " + path;
    return false;
  }
  // Blending leaves alpha below 1 in places; a screenshot is of what the screen shows.
  std::vector<uint8_t> opaque(rgba.begin(), rgba.begin() + static_cast<size_t>(width) * height * 4);
  for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
  stbi_flip_vertically_on_write(bottomRowFirst ? 1 : 0);
  const int ok = stbi_write_png(path.c_str(), width, height, 4, opaque.data(), width * 4);
  // The flip flag is global to stb, so it goes back to 0 or later writes elsewhere would come out
  // upside down.
  stbi_flip_vertically_on_write(0);
  if (!ok) {
    if (error) *error = "cannot write the image " + path + " (is the folder there and writable?)";
    return false;
  }
  return true;
}

bool PngWriter::Read(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba,
                     std::string* error) {
  std::string file;
  if (!AssetFile::Read(path, file, error)) return false;
  int channels = 0;
  unsigned char* data =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                            static_cast<int>(file.size()), &width, &height, &channels, 4);
  if (!data) {
    if (error) *error = "cannot read the image " + path + ": " + stbi_failure_reason();
    return false;
  }
  // stb owns the decoded buffer, so the pixels are copied out before it is freed.
  rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace bl::gfx
