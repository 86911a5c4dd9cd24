/*
 * Decodes a small JPEG test file into a Bitmap and checks its size and colour. Truncated data,
 * text that is no picture, and empty input must each throw RuntimeError.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Jpeg.h"
#include "runtime/Errors.h"
#include "support/TestApp.h"

namespace {

std::span<const std::byte> bytes(const std::string& data) {
  // The span views the string's bytes in place. It is valid only while the string lives, as with
  // the temporaries passed to DecodeJpeg in a single expression.
  return {reinterpret_cast<const std::byte*>(data.data()), data.size()};
}

TEST(Jpeg, DecodesAPictureAtItsOwnSize) {
  const std::string data = ReadFileBytes(QUORVEL_TEST_DATA "/red16x8.jpg");
  platform::Bitmap picture;
  platform::DecodeJpeg(bytes(data), picture);
  EXPECT_EQ(picture.width(), 16);
  EXPECT_EQ(picture.height(), 8);
  const platform::Color c = picture.Pixel(5, 3);
  // JPEG is lossy, so red is checked within a margin.
  EXPECT_GE(c.r, 250);
  EXPECT_LE(c.g, 5);
  EXPECT_LE(c.b, 5);
}

TEST(Jpeg, DamagedDataIsAnError) {
  std::string data = ReadFileBytes(QUORVEL_TEST_DATA "/red16x8.jpg");
  platform::Bitmap picture;
  EXPECT_THROW(platform::DecodeJpeg(bytes(data.substr(0, 20)), picture), runtime::RuntimeError);
  EXPECT_THROW(platform::DecodeJpeg(bytes("not a picture"), picture), runtime::RuntimeError);
  EXPECT_THROW(platform::DecodeJpeg(bytes(""), picture), runtime::RuntimeError);
}

}  // namespace
