// Frame time for the whole game: one clock advanced once per frame by the main loop.
#pragma once
#include <cstdint>

namespace eng {

struct Clock {
  float deltaTime = 0;      // seconds the current frame covers, after clamping
  double time = 0;          // seconds since start, the sum of every deltaTime
  uint64_t frameCount = 0;  // frames advanced so far
  int targetFrameRate = 60;
  float maxDeltaTime = 0.1f;  // a long stall (debugger, suspended app) must not fling tweens and physics

  // Starts a new frame covering dt seconds, clamped to [0, maxDeltaTime]; NaN counts as 0.
  void advance(float dt);
  // The step headless runs feed to advance(), so a replay is the same on every machine.
  float fixedStep() const { return targetFrameRate > 0 ? 1.0f / static_cast<float>(targetFrameRate) : 0.0f; }
};

}  // namespace eng
