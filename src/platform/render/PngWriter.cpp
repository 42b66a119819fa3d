/*
 * Checks a picture's size against its pixel buffer, encodes it with libpng into a ".part" file
 * beside the target, then renames that file to the final path. If encoding, flushing or renaming
 * fails, the partial file is removed and the error joins the target path with the reason.
 */
#include "platform/render/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports errors by longjmp; everything that needs unwinding lives outside that function.
bool WritePng(std::FILE* file, const Image& image, std::string& message) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) {
    message = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    message = "out of memory";
    return false;
  }
  // Filled before the jump point, so a longjmp back into this function skips no destructor and the
  // rows are freed on return.
  std::vector<png_bytep> rows(static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y)
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(image.Pixel(0, y));
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    message = "the encoder failed (disk full?)";
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 6);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool PngWriter::Write(const Image& image, const std::string& path, std::string& error) {
  // The sides are widened before multiplying so the product does not overflow int; a 2 by 3
  // picture needs 24 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    error = "cannot write " + path + ": the picture is empty or its pixel buffer does not match its size";
    return false;
  }
  const std::string partial = path + ".part";
  std::string message;
  {
    // This scope ends before the rename, so the file is already closed by then.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(partial.c_str(), "wb"));
    if (!file) {
      error = "cannot write " + path + ": cannot create the file";
      return false;
    }
    // Flushing here brings out write errors still hidden in the buffer. WritePng sets no message
    // when it succeeds, so an empty one means the flush failed.
    if (!WritePng(file.get(), image, message) || std::fflush(file.get()) != 0) {
      if (message.empty()) message = "cannot finish the file (disk full?)";
      file.reset();
      std::remove(partial.c_str());
      error = "cannot write " + path + ": " + message;
      return false;
    }
  }
  std::error_code code;
  std::filesystem::rename(partial, path, code);
  if (code) {
    std::remove(partial.c_str());
    error = "cannot write " + path + ": " + code.message();
    return false;
  }
  return true;
}

}  // namespace platform
