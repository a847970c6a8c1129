// The screenshot writer: what it writes decodes to the same pixels, whatever the size and row padding.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/PngWriter.h"
#include "engine/render/Texture.h"

using namespace eng;

TEST(PngWriter, WhatItWritesDecodesToTheSamePixels) {
  struct Case {
    int width, height, padding;  // padding: bytes after each row in the source
    bool opaque;                 // stored without its alpha channel
  };
  for (const Case& c : {Case{1, 1, 0, false}, Case{7, 3, 0, false}, Case{5, 4, 12, true}, Case{64, 33, 4, false},
                        Case{300, 200, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " + " + std::to_string(c.padding));
    const int stride = c.width * 4 + c.padding;
    std::vector<std::uint8_t> source(static_cast<std::size_t>(stride) * c.height, 0xEE);
    std::vector<std::uint8_t> expected;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width * 4; ++x) {
        // Rows that repeat, rows that change, and a see-through channel.
        const auto v = static_cast<std::uint8_t>(x % 4 != 3 ? (x * 13 + (y / 2) * 7) % 256 : c.opaque ? 255 : (y * 37 + x) % 256);
        source[static_cast<std::size_t>(y) * stride + x] = v;
        expected.push_back(v);
      }
    const std::string png = PngWriter::encode(source.data(), c.width, c.height, stride);
    std::string error;
    auto decoded = Texture::fromPngBytes(png, 1 << 14, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width(), c.width);
    EXPECT_EQ(decoded->height(), c.height);
    EXPECT_EQ(decoded->pixels(), expected);
    EXPECT_EQ(png[25], c.opaque ? 2 : 6) << "colour type";
  }
  EXPECT_EQ(PngWriter::encode(nullptr, 4, 4, 16), "");
  std::vector<std::uint8_t> one(4);
  EXPECT_EQ(PngWriter::encode(one.data(), 1, 1, 3), "") << "a row longer than its stride";
  EXPECT_EQ(PngWriter::encode(one.data(), 0, 1, 4), "");
}
