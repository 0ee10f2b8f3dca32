#include "engine/app/main_loop.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
// Tells the page the game ended, with its exit code (web/library_mirthwood.js).
extern "C" void mw_game_exit(int code);
#endif

namespace eng {
namespace {

// What the loop keeps between frames; on the web it outlives the call that started it.
struct LoopState {
  MainLoopOptions options;
  FrameFunction frame;
  LoopEnd end;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();

  float nextDelta() {
    if (options.fixedStep) return options.step;
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    return dt;
  }
};

#ifdef __EMSCRIPTEN__
void webFrame(void* arg) {
  auto* state = static_cast<LoopState*>(arg);
  if (state->frame(state->nextDelta())) return;
  emscripten_cancel_main_loop();
  const int code = state->end();
  mw_game_exit(code);
}
#endif

}  // namespace

int runMainLoop(MainLoopOptions options, FrameFunction frame, LoopEnd end) {
#ifdef __EMSCRIPTEN__
  // Kept for the page's lifetime: the frames run after this call has unwound.
  auto* state = new LoopState{options, std::move(frame), std::move(end)};
  // 0 frames a second: the browser's animation frames pace the loop; the call does not return.
  emscripten_set_main_loop_arg(webFrame, state, 0, 1);
  return 0;
#else
  LoopState state{options, std::move(frame), std::move(end)};
  using Clock = std::chrono::steady_clock;
  const auto budget = std::chrono::microseconds(1000000 / std::max(1, options.targetFrameRate));
  for (;;) {
    const auto started = Clock::now();
    if (!state.frame(state.nextDelta())) break;
    if (!options.fixedStep) {
      // Vsync normally paces the loop; this keeps a software renderer from spinning.
      const auto spent = Clock::now() - started;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
  return state.end ? state.end() : 0;
#endif
}

}  // namespace eng
