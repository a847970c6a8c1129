#pragma once
// A headless engine (silent sound backend) with a scratch content folder, and tiny WAV files made at run time.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Assets.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace audiotest {

using Bytes = std::vector<std::uint8_t>;

inline void put16(Bytes& b, std::uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
inline void put32(Bytes& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
inline void putTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A PCM WAV of `frames` silent frames; `extraChunk` puts an odd-sized chunk before the sound data.
inline Bytes wav(std::uint32_t rate, std::uint32_t channels, std::uint32_t bits, std::uint32_t frames,
                 bool extraChunk = false) {
  std::uint32_t blockAlign = channels * bits / 8;
  Bytes body;
  putTag(body, "WAVE");
  putTag(body, "fmt ");
  put32(body, 16);
  put16(body, 1);
  put16(body, channels);
  put32(body, rate);
  put32(body, rate * blockAlign);
  put16(body, blockAlign);
  put16(body, bits);
  if (extraChunk) {
    putTag(body, "LIST");
    put32(body, 3);
    body.insert(body.end(), {'a', 'b', 'c', 0});  // padded to an even size
  }
  putTag(body, "data");
  put32(body, frames * blockAlign);
  body.resize(body.size() + frames * blockAlign, 0);
  Bytes file;
  putTag(file, "RIFF");
  put32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

class AudioWorld : public ::testing::Test {
 protected:
  using Config = eng::EngineConfig (*)(const std::string& content);
  explicit AudioWorld(Config makeConfig = &config) : content_(folder()), engine_(makeConfig(content_)) {
    eng::Log::clear();
    engine_.scenes().setBuilder([](const std::string& name) { return std::make_unique<eng::Scene>(name); });
    engine_.scenes().loadNow("Test");
  }
  ~AudioWorld() override { std::filesystem::remove_all(content_); }

  static std::string folder() {
    eng::Log::setEcho(false);  // before the engine starts: it warns about the missing platform file
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    auto dir = std::filesystem::temp_directory_path() / ("vetgame-audio-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
  }
  static eng::EngineConfig config(const std::string& content) {
    eng::EngineConfig c;
    c.loadSceneList = false;
    c.contentDir = content;
    return c;
  }

  void write(const std::string& path, const Bytes& bytes) {
    auto file = std::filesystem::path(content_) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  // A mono 8 kHz clip of `seconds`, written and loaded as an asset.
  std::shared_ptr<eng::AudioClip> clip(const std::string& path, float seconds) {
    write(path, wav(8000, 1, 16, static_cast<std::uint32_t>(seconds * 8000)));
    std::string error;
    auto c = engine_.assets().get<eng::AudioClip>(path, &error);
    EXPECT_TRUE(c) << error;
    return c;
  }
  eng::AudioSource& source(const std::string& name) {
    return *engine_.scenes().active()->createObject(name)->addComponent<eng::AudioSource>();
  }
  eng::AudioSystem& audio() { return engine_.audio(); }
  // Frames of an eighth of a second (exact in binary).
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine_.frame(0.125f);
  }

  std::string content_;
  eng::Engine engine_;
};

}  // namespace audiotest
