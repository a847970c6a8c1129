#pragma once
// The frame benchmarks' baseline: a frame of the same engine, drawn, with an empty scene (what a frame costs
// before any content). drawnFrameMs times one frame of any engine the same way.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"

namespace benchframes {

inline double drawnFrameMs(eng::Engine& engine) {
  const auto begin = std::chrono::steady_clock::now();
  engine.frame();
  engine.renderer().draw();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

// Median of 300 drawn frames of an empty scene.
inline double emptyFrameMs(const std::string& dataDir) {
  eng::EngineConfig config;
  config.loadSceneList = false;
  config.dataDir = dataDir;
  eng::Engine engine(config);
  engine.scenes().setBuilder([](const std::string& name) { return std::make_unique<eng::Scene>(name); });
  engine.scenes().loadNow("Empty");
  std::vector<double> frames;
  for (int i = 0; i < 300; ++i) frames.push_back(drawnFrameMs(engine));
  std::sort(frames.begin(), frames.end());
  return frames[frames.size() / 2];
}

}  // namespace benchframes
