#pragma once
// Frame time. Game time advances by the frame delta times the game speed; real time by the frame delta.
// Headless runs use a fixed 1/60 s delta, so both are simulated and reproducible.
namespace eng {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;  // seconds of game time per physics step

  // Game seconds of this frame (0 while the game speed is 0); inside contact reports, the physics step.
  static float deltaTime();
  static float unscaledDeltaTime();  // real seconds of this frame
  static double time();              // game seconds since start
  static double realTime();          // real seconds since start
  static float timeScale();          // game speed: 1 normal, 0 stopped
  static void setTimeScale(float speed);
  static long long frameCount();

  // Engine only: start a frame of `realDelta` seconds; reset everything for a new engine.
  static void beginFrame(float realDelta);
  static void reset();
  // Physics only: while a step's contacts are reported, deltaTime() reads `seconds` (0 ends it).
  static void setFixedStepReporting(float seconds);
};

}  // namespace eng
