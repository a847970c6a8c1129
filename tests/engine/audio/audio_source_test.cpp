// Audio sources with the silent backend: what would sound, and for how long.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/engine/audio/AudioWorld.h"

namespace audiotest {
namespace {

class AudioSourceTest : public AudioWorld {};

TEST_F(AudioSourceTest, AClipSoundsForItsLengthAndLoopsUntilStopped) {
  ASSERT_TRUE(audio().silent());
  eng::AudioSource& s = source("Effect");
  s.play();
  EXPECT_FALSE(s.isPlaying()) << "nothing plays without a clip";
  s.clip = clip("sounds/pop.wav", 0.5f);
  s.play();
  EXPECT_TRUE(s.isPlaying());
  // The 0.5 s clip still sounds after three frames and is over after four, which fits a frame step
  // of at least 0.125 s and under 0.167 s. The frame counts in these tests depend on that step.
  frames(3);
  EXPECT_TRUE(s.isPlaying());
  frames(1);
  EXPECT_FALSE(s.isPlaying()) << "over after 0.5 s of real time";

  s.loop = true;
  s.play();
  // Forty such frames are at least 5 s, ten lengths of the clip, so it must have looped to be
  // sounding still.
  frames(40);
  EXPECT_TRUE(s.isPlaying());
  s.stop();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheOwnClipAndOneShotsSoundOnTop) {
  eng::AudioSource& s = source("Effect");
  s.clip = clip("sounds/long.wav", 0.5f);
  auto blip = clip("sounds/blip.wav", 0.25f);
  s.play();
  frames(2);
  s.play();  // restarts: 0.5 s from now, not two copies
  // Five frames have passed since the first play(), which would have ended after four. The source
  // still sounds because the second play() counts from its own start, and it ends four frames
  // after that.
  frames(3);
  EXPECT_TRUE(s.isPlaying());
  frames(1);
  EXPECT_FALSE(s.isPlaying());

  s.playOneShot(blip);
  s.playOneShot(blip);
  EXPECT_TRUE(s.isPlaying()) << "a one-shot alone makes the source sound";
  s.play();
  frames(2);
  EXPECT_TRUE(s.isPlaying()) << "the one-shots are over, the own clip goes on";
  s.playOneShot(blip);
  s.stop();
  EXPECT_FALSE(s.isPlaying()) << "stop ends the one-shots too";
  // Three play() and three playOneShot() calls make six: a restart counts as a play, and stop()
  // resets neither the count nor the last clip.
  EXPECT_EQ(s.playCount(), 6);
  EXPECT_EQ(s.lastPlayed(), blip);
}

TEST_F(AudioSourceTest, VolumeAndOneShotScaleSetTheLevelThatWouldSound) {
  eng::AudioSource& s = source("Music");
  s.clip = clip("sounds/tune.wav", 1);
  s.volume = 0.5f;
  EXPECT_EQ(audio().loudness(s), 0) << "silent before it plays";
  s.play();
  EXPECT_EQ(audio().loudness(s), 0.5f);
  // The level follows the volume as it is when loudness() is asked, not as it was at play().
  s.volume = 0;  // the settings switch sound off while it plays
  EXPECT_EQ(audio().loudness(s), 0);
  s.volume = 0.8f;
  // A scale of 2 on a volume of 0.8 would give 1.6, so the clamp shows. Two frames later the 0.25
  // s one-shot is over and the 1 s clip is back at 0.8.
  s.playOneShot(clip("sounds/blip.wav", 0.25f), 2);
  EXPECT_EQ(audio().loudness(s), 1) << "clamped to 1";
  frames(2);
  EXPECT_EQ(audio().loudness(s), 0.8f);
}

TEST_F(AudioSourceTest, PlaysOnStartStopsWhenSwitchedOffAndKeepsALogOfWhatPlayed) {
  auto tune = clip("sounds/music_loop.wav", 1);
  eng::AudioSource& music = source("BgSound");
  music.clip = tune;
  music.loop = true;
  music.playOnStart = true;
  eng::AudioSource& effect = source("Effect");
  EXPECT_FALSE(music.isPlaying()) << "playOnStart waits for the start";
  frames(1);
  EXPECT_TRUE(music.isPlaying());
  effect.playOneShot(clip("sounds/win.wav", 0.25f));

  music.gameObject().setActive(false);
  EXPECT_FALSE(music.isPlaying());
  // No frame runs between this call and the check, so the source must start again within
  // setActive() itself.
  music.gameObject().setActive(true);
  EXPECT_TRUE(music.isPlaying()) << "switched on again it plays again";

  const auto& log = audio().playLog();
  // The three entries are the music at its start, the one-shot, and the music again when switched
  // back on. The size is asserted because the indexing below would run past the end of a shorter
  // log.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].object, "BgSound");
  EXPECT_EQ(log[0].clip, "sounds/music_loop.wav");
  EXPECT_FALSE(log[0].oneShot);
  EXPECT_EQ(log[1].object, "Effect");
  EXPECT_EQ(log[1].clip, "sounds/win.wav");
  EXPECT_TRUE(log[1].oneShot);
  EXPECT_EQ(audio().playCount("sounds/music_loop.wav"), 2);
  EXPECT_TRUE(eng::Log::contains("sound once \"sounds/win.wav\" on \"Effect\""));
}

// Silent (headless) sound never opens the mixer library, nor what it brings along (run before any test that
// opens the mixer in this process).
TEST_F(AudioSourceTest, SilentSoundNeverOpensTheMixerLibrary) {
  eng::AudioSource& s = source("Effect");
  s.clip = clip("sounds/pop.wav", 0.5f);
  s.play();
  frames(1);
  EXPECT_TRUE(s.isPlaying());
  // On Linux this lists the files mapped into the process, among them its loaded shared libraries.
  std::ifstream maps("/proc/self/maps");
  const std::string mapped{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
  // An empty read would let the search below succeed without having looked at anything.
  ASSERT_FALSE(mapped.empty());
  EXPECT_EQ(mapped.find("libSDL2_mixer"), std::string::npos);
}

}  // namespace
}  // namespace audiotest
