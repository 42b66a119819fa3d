/*
 * Checks PngWriter by writing an image and reading it back with libpng, and by giving it input it
 * must refuse. Each test works in its own scratch directory, so leftover files can be looked for
 * after a success as well as after a refusal.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/ScratchDirectory.h"
#include "platform/render/PngWriter.h"

namespace platform {
namespace {

// Reads a PNG back with libpng's simplified API, as any viewer would.
bool ReadPng(const std::string& path, Image& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  // The image has to be sized from the header first, because libpng fills this buffer in the next
  // call. The row stride of 0 there means rows packed without gaps.
  out = Image(static_cast<int>(image.width), static_cast<int>(image.height));
  bool ok = png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

TEST(PngWriter, RoundTripKeepsEveryPixelAndTheRowOrder) {
  ScratchDirectory dir;
  Image picture(37, 21);  // odd sizes catch row-stride mistakes
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      uint8_t* p = picture.Pixel(x, y);
      // The factors keep each channel within a byte: at most 36 * 7 = 252 here. Different columns
      // and rows thus get different values, and swapped rows or channels show up.
      p[0] = static_cast<uint8_t>(x * 7);
      p[1] = static_cast<uint8_t>(y * 11);
      p[2] = static_cast<uint8_t>((x + y) * 3);
      p[3] = static_cast<uint8_t>(255 - x);
    }
  }
  std::string error;
  const std::string path = (dir / "shot.png").string();
  ASSERT_TRUE(PngWriter::Write(picture, path, error)) << error;
  Image back;
  ASSERT_TRUE(ReadPng(path, back));
  EXPECT_EQ(back.width, 37);
  EXPECT_EQ(back.height, 21);
  EXPECT_EQ(back.pixels, picture.pixels);
  // The temporary file beside the target must be gone once the write has succeeded.
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST(PngWriter, RefusalsNameTheFileAndLeaveNothingBehind) {
  ScratchDirectory dir;
  std::string error;
  const std::string missingDir = (dir / "no-such-dir" / "shot.png").string();
  EXPECT_FALSE(PngWriter::Write(Image(4, 4), missingDir, error));
  EXPECT_NE(error.find(missingDir), std::string::npos) << error;

  const std::string empty = (dir / "empty.png").string();
  EXPECT_FALSE(PngWriter::Write(Image(), empty, error));
  EXPECT_NE(error.find("empty.png"), std::string::npos) << error;
  Image torn(4, 4);
  // Leaves 10 bytes where 4 x 4 pixels of four channels need 64.
  torn.pixels.resize(10);
  EXPECT_FALSE(PngWriter::Write(torn, empty, error));
  EXPECT_FALSE(std::filesystem::exists(empty));
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

}  // namespace
}  // namespace platform
