/*
 * Checks that a picture's size comes from its header or root tag alone, and that pictures unfit to
 * decode are turned away. There are two stages: read gives no value and sets an error when it
 * finds no usable size, while refusal, asked of a value that was read, gives a reason or an empty
 * string. The first two tests cover reading and the size limits, the last the limits on an SVG's
 * content. Inputs are built in memory, so no picture files are needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/PictureInfo.h"

namespace {

using eng::PictureInfo;

// Builds the first 29 bytes of a PNG: signature, chunk length and name, width, height and five
// more header bytes. Checksum and pixel data are left out, so read must manage without them. Cut
// to 20 bytes, as a later test does, it keeps the width but loses the height.
std::string pngHeader(unsigned w, unsigned h) {
  // The explicit length keeps the zero bytes, the first of which would otherwise end the string.
  std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores numbers high byte first: 640 becomes 00 00 02 80.
  for (unsigned v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<char>((v >> shift) & 0xff));
  return b + std::string("\x08\x06\0\0\0", 5);
}

TEST(PictureInfo, ReadsTheDeclaredSizeWithoutDecoding) {
  const struct {
    const char* what;
    std::string bytes;
    // When false, the format must be known from the bytes, as in the percentage case.
    bool svgByName;
    double width, height;
  } cases[] = {
      {"png", pngHeader(640, 480), false, 640, 480},
      {"png declaring the largest size", pngHeader(65535, 65535), false, 65535, 65535},
      {"svg width and height", R"(<?xml version="1.0"?><svg xmlns="x" width="180" height="100">)", true, 180, 100},
      {"svg units", R"(<svg height='1in' width="72pt" >)", true, 96, 96},
      {"svg viewBox only", R"(<svg viewBox="0 0 1800,1000" xmlns="x">)", true, 1800, 1000},
      {"svg percentage falls back to the viewBox", R"(<svg width="100%" height="100%" viewBox="0 0 20000 20000">)",
       false, 20000, 20000},
      {"attribute names match whole", R"(<svg stroke-width="9" data-height="9" width="3" height="4">)", true, 3, 4},
      {"a '>' inside a value", R"(<svg data-x="a>b" width="5" height="6">)", true, 5, 6},
      {"the prolog and a decoy in a comment are skipped",
       R"(<?xml version="1.0"?><!-- <svg width="1" height="1"> --><!DOCTYPE svg><svg viewBox="0 0 300 200">)", true,
       300, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto info = PictureInfo::read(c.bytes, c.svgByName, error);
    ASSERT_TRUE(info.has_value()) << error;
    EXPECT_DOUBLE_EQ(info->width, c.width);
    EXPECT_DOUBLE_EQ(info->height, c.height);
  }
}

TEST(PictureInfo, RefusesWhatItCannotSizeAndWhatIsTooLarge) {
  // An SVG that states no size would be sized by its shapes' bounds, which the file sets (a circle of radius
  // 47 million asked the decoder for petabytes).
  for (const std::string& bytes : {std::string("GIF89a....."), pngHeader(1, 1).substr(0, 20), std::string("<svg width="),
                                   std::string(R"(<svg xmlns="x"><circle r="47100100"/></svg>)"),
                                   // Attributes that a decoder reads otherwise: each would let it choose its own size.
                                   std::string(R"(<svg viewBox="0 0 20000 20000 width="100" height="100">)"),
                                   std::string(R"(<svg width="10" height="10" width="20000">)"),
                                   std::string(R"(<svg width=100 height=100 viewBox="0 0 1 1">)"),
                                   std::string(R"(<svg viewBox="0 0 100 100 junk">)"),
                                   std::string(R"(<g/><svg width="1" height="1">)")}) {
    // Fresh for each input, so an earlier message cannot satisfy the check below.
    std::string error;
    EXPECT_FALSE(PictureInfo::read(bytes, false, error).has_value()) << bytes;
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  // At 4097 by 10 the pixels are few, so the long side alone must cause the refusal.
  auto big = PictureInfo::read(pngHeader(4097, 10), false, error);
  EXPECT_NE(big->refusal(), "");
  auto fits = PictureInfo::read(pngHeader(4096, 4096), false, error);
  EXPECT_EQ(fits->refusal(), "");
  EXPECT_NE(fits->refusal(1.5), "") << "an SVG drawn larger than it declares counts at its drawn size";
}

// A cut SVG would draw only in part; a very complex one takes the decoder seconds to minutes: both are refused
// before decoding, saying why. The game's own art stays far within the counts.
TEST(PictureInfo, RefusesACutOrTooComplexSvg) {
  // Each point adds two numbers, so half the limit plus one goes just over. Cut to 80 characters,
  // the root tag is whole and the text ends after the seventh point, so read succeeds and refusal
  // must object.
  auto polygon = [](std::size_t points) {
    std::string d = R"(<svg width="100" height="100"><polygon points=")";
    for (std::size_t i = 0; i < points; ++i) d += std::to_string(i % 100) + "," + std::to_string(i * 7 % 100) + " ";
    return d + R"("/></svg>)";
  };
  auto shapes = [](std::size_t count) {
    std::string d = R"(<svg width="100" height="100">)";
    for (std::size_t i = 0; i < count; ++i) d += "<g/>";
    return d + "</svg>";
  };
  const struct {
    const char* what;
    std::string bytes;
    const char* refusal;  // a part of the reason; "" for none
  } cases[] = {
      {"whole", polygon(10) + "\n", ""},
      {"self-closed root", R"(<svg width="3" height="3"/>)", ""},
      {"cut", polygon(10).substr(0, 80), "cut short"},
      {"points at the limit", polygon(PictureInfo::kMaxSvgNumbers / 2 - 2), ""},
      {"too many points", polygon(PictureInfo::kMaxSvgNumbers / 2 + 1), "numbers (path points)"},
      {"too many elements", shapes(PictureInfo::kMaxSvgElements + 1), "elements"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto info = PictureInfo::read(c.bytes, true, error);
    ASSERT_TRUE(info.has_value()) << error;
    // An empty expectation requires acceptance; otherwise the reason need only contain the given
    // words.
    if (*c.refusal) EXPECT_NE(info->refusal().find(c.refusal), std::string::npos) << info->refusal();
    else EXPECT_EQ(info->refusal(), "");
  }
}

}  // namespace
