// Clip lengths read from WAV and OGG headers, and clip loading errors.
#include <gtest/gtest.h>

#include "engine/audio/SoundFileInfo.h"
#include "tests/engine/audio/AudioWorld.h"

namespace audiotest {
namespace {

// The arguments for wav() and the length expected from them, which is frames / rate whatever the
// sample layout. For example, 11025 frames of 2 channels at 24 bits are 66150 bytes, and at 22050
// * 6 = 132300 bytes a second that is 0.5 s.
struct WavCase {
  std::uint32_t rate, channels, bits, frames;
  bool extraChunk;
  float seconds;
};

class WavLengthTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavLengthTest, ComesFromTheFormatAndTheDataSize) {
  const WavCase& c = GetParam();
  // Starts at a value no clip can have, so the case with no frames proves that 0 was written and
  // not just left there.
  float seconds = -1;
  std::string error;
  ASSERT_TRUE(eng::SoundFileInfo::lengthOfWav(wav(c.rate, c.channels, c.bits, c.frames, c.extraChunk), seconds, error))
      << error;
  EXPECT_FLOAT_EQ(seconds, c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Formats, WavLengthTest,
                         ::testing::Values(WavCase{8000, 1, 16, 4000, false, 0.5f},
                                           WavCase{44100, 2, 16, 88200, false, 2.0f},
                                           WavCase{22050, 2, 24, 11025, true, 0.5f},
                                           WavCase{48000, 1, 8, 12000, true, 0.25f},
                                           WavCase{44100, 2, 16, 0, false, 0.0f}));

TEST(SoundFileInfo, ATruncatedDataChunkCountsWhatIsThere) {
  Bytes b = wav(8000, 1, 16, 8000);  // 1 s
  // The header still announces 16000 bytes of samples, but 8000 are left. At 8000 * 2 bytes a
  // second those last 0.5 s, so the announced size must be limited by what the file holds.
  b.resize(b.size() - 8000);         // half the samples cut off
  float seconds = 0;
  std::string error;
  ASSERT_TRUE(eng::SoundFileInfo::lengthOfWav(b, seconds, error));
  EXPECT_FLOAT_EQ(seconds, 0.5f);
}

TEST(SoundFileInfo, RejectsFilesThatAreNotSound) {
  float seconds = 0;
  std::string error;
  Bytes text{'h', 'e', 'l', 'l', 'o'};
  EXPECT_FALSE(eng::SoundFileInfo::lengthOfWav(text, seconds, error));
  EXPECT_NE(error.find("not a WAV"), std::string::npos);
  Bytes noData = wav(8000, 1, 16, 10);
  // The RIFF header takes 12 bytes and the "fmt " chunk 24, so a cut at 36 leaves a valid start
  // with no data chunk.
  noData.resize(36);  // header and "fmt " only
  EXPECT_FALSE(eng::SoundFileInfo::lengthOfWav(noData, seconds, error));
}

// An OGG page holding one packet.
void oggPage(Bytes& out, std::uint64_t granule, const Bytes& packet) {
  putTag(out, "OggS");
  out.push_back(0);
  out.push_back(0);
  // The granule position has 64 bits and is written low half first.
  put32(out, static_cast<std::uint32_t>(granule));
  put32(out, static_cast<std::uint32_t>(granule >> 32));
  put32(out, 0x1234);  // stream serial
  // The page sequence number and the checksum stay 0 on every page, so these tests need a reader
  // that checks neither.
  put32(out, 0);
  put32(out, 0);
  // One segment, whose length has to fit in one byte. A length of 255 would mean that the packet
  // goes on in another segment, so packets passed here must stay below that; the longest in this
  // file is 200 bytes.
  out.push_back(1);
  out.push_back(static_cast<std::uint8_t>(packet.size()));
  out.insert(out.end(), packet.begin(), packet.end());
}

TEST(SoundFileInfo, OggLengthIsTheLastGranuleOverTheRate) {
  // A Vorbis identification packet: type 1, the name, a version of four bytes and one channel.
  // That makes 12 bytes, which puts the sample rate at offset 12.
  Bytes id{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 1};
  put32(id, 22050);
  id.resize(30, 0);
  Bytes ogg;
  oggPage(ogg, 0, id);
  oggPage(ogg, 11025, Bytes(20, 7));
  // The last page decides: 33075 / 22050 = 1.5 s, where the page before it would give 0.5 s.
  oggPage(ogg, 33075, Bytes(20, 7));
  float seconds = 0;
  std::string error;
  ASSERT_TRUE(eng::SoundFileInfo::lengthOfOgg(ogg, seconds, error)) << error;
  EXPECT_FLOAT_EQ(seconds, 1.5f);

  // The page is built like the ones above, but its first packet is not a Vorbis identification, so
  // no rate can be taken from it.
  Bytes other{'O', 'p', 'u', 's', 'T', 'a', 'g', 's', 0, 0, 0, 0};
  Bytes unknown;
  oggPage(unknown, 100, other);
  EXPECT_FALSE(eng::SoundFileInfo::lengthOfOgg(unknown, seconds, error));
}

class ClipAssetTest : public AudioWorld {};

TEST_F(ClipAssetTest, LoadsTheLengthHeadlessAndFailsOnAMissingFile) {
  write("sounds/win.wav", wav(16000, 2, 16, 24000));
  std::string error;
  auto win = engine_.assets().get<eng::AudioClip>("sounds/win.wav", &error);
  ASSERT_TRUE(win) << error;
  EXPECT_FLOAT_EQ(win->length(), 1.5f);
  EXPECT_EQ(win->path(), "sounds/win.wav");
  // Headless, the length is known (24000 / 16000 = 1.5 s) although no decoded chunk exists.
  EXPECT_EQ(win->chunk(), nullptr);

  EXPECT_FALSE(engine_.assets().get<eng::AudioClip>("sounds/missing.wav", &error));
  EXPECT_NE(error.find("sounds/missing.wav"), std::string::npos) << error;
}

// Files longer than their head and tail are measured from those: the length is the same as a whole read.
TEST_F(ClipAssetTest, ALongFileIsMeasuredFromItsHeadAndTailAlone) {
  Bytes cut = wav(44100, 2, 16, 44100 * 3);  // 3 s, 517 kB
  // A second is 44100 frames of 4 bytes. The header still announces 3 s, so the expected 2 s can
  // come out only if the real file size is taken into account.
  cut.resize(cut.size() - 44100 * 4);         // the last second cut off
  Bytes id{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 1};
  put32(id, 22050);
  id.resize(30, 0);
  Bytes ogg;
  oggPage(ogg, 0, id);
  // The last granule is 1000 * 441 = 441000, and 441000 / 22050 = 20 s. The rate stands in the
  // first page and this granule in the last, so both ends of the file are needed.
  for (std::uint64_t page = 1; page <= 1000; ++page) oggPage(ogg, page * 441, Bytes(200, 7));  // 20 s, 224 kB
  struct Case {
    const char* path;
    Bytes bytes;
    float seconds;
  };
  const Case cases[] = {{"sounds/long.wav", wav(44100, 2, 16, 44100 * 3), 3},
                        {"sounds/cut.wav", cut, 2},
                        {"sounds/long.ogg", ogg, 20}};
  for (const Case& c : cases) {
    write(c.path, c.bytes);
    std::string error;
    auto clip = engine_.assets().get<eng::AudioClip>(c.path, &error);
    ASSERT_TRUE(clip) << c.path << ": " << error;
    EXPECT_FLOAT_EQ(clip->length(), c.seconds) << c.path;
  }
}

}  // namespace
}  // namespace audiotest
