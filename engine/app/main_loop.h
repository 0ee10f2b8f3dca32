// The frame loop of the executable. The same frame function runs in a native loop (real time, paced to
// the frame rate, or the fixed step as fast as possible for headless runs) and in a browser, where the
// page's animation frames call it (emscripten_set_main_loop), since a page may never block.
#pragma once
#include <functional>

namespace eng {

struct MainLoopOptions {
  // Headless runs pass the fixed step to every frame, so a replay is exact; otherwise dt is the real time
  // since the previous frame (the world's clock clamps a long stall).
  bool fixedStep = false;
  float step = 1.0f / 60.0f;
  // Native real-time loops sleep out the rest of a frame at this rate (vsync normally paces them already).
  int targetFrameRate = 60;
};

// One frame of dt seconds; false ends the loop.
using FrameFunction = std::function<bool(float dt)>;
// Runs once the loop ended, with everything the frames used still alive; its result is the loop's.
using LoopEnd = std::function<int()>;

// Natively: runs the frames until one returns false, then returns `end()`. In the browser the call hands
// the frames to the page and never returns (the stack unwinds to the page): `frame` and `end` must not
// refer to anything on the caller's stack. When the frames stop there, `end()` runs and its result is
// passed to the page (see web/shell.html).
int runMainLoop(MainLoopOptions options, FrameFunction frame, LoopEnd end);

}  // namespace eng
