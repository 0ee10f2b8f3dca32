// The desktop window: mouse and touch drive the one pointer; Escape and the platform back button are
// the back key.
#include <SDL.h>

#include "engine/backends/display.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace eng {
namespace {

// Owns the window and its renderer. Sizes and pointer positions are all in renderer pixels, so
// callers never see window coordinates.
class WindowDisplay : public Display {
 public:
  WindowDisplay(SDL_Window* w, SDL_Renderer* r) : window_(w), renderer_(r) {}
  ~WindowDisplay() override {
    // The renderer draws into the window, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
  }
  SDL_Renderer* renderer() const override { return renderer_; }
  // Asks the renderer each time, so a resize or fullscreen switch shows at once; the result is 0
  // if the query fails.
  int width() const override {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
  }
  int height() const override {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
  }
  bool headless() const override { return false; }
  void present() override { SDL_RenderPresent(renderer_); }

  // Drains the queue, except that a quit request returns at once and leaves later events unread.
  bool pollEvents(Input& input) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          return false;
        case SDL_MOUSEBUTTONDOWN:
          // Mouse events that SDL makes up from touches are dropped, or one tap would press twice.
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            input.pointerDown(toPixels(e.button.x, e.button.y));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            input.pointerUp(toPixels(e.button.x, e.button.y));
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID) input.pointerMove(toPixels(e.motion.x, e.motion.y));
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
          // One finger is the pointer; later fingers are ignored until it lifts.
          if (e.type == SDL_FINGERDOWN && finger_ != kNoFinger) break;
          // Moves and lifts count only for the finger that holds the pointer.
          if (e.type != SDL_FINGERDOWN && e.tfinger.fingerId != finger_) break;
          // Touch positions run from 0 to 1 across the window, so 0.5 on a 1920-pixel width is
          // 960.
          Vec2 p{e.tfinger.x * width(), e.tfinger.y * height()};
          if (e.type == SDL_FINGERDOWN) {
            finger_ = e.tfinger.fingerId;
            input.pointerDown(p);
          } else if (e.type == SDL_FINGERUP) {
            // Frees the pointer for the next finger that lands; one already down stays ignored
            // until it touches again.
            finger_ = kNoFinger;
            input.pointerUp(p);
          } else {
            input.pointerMove(p);
          }
          break;
        }
        case SDL_KEYDOWN:
          if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) input.back();
          if (!e.key.repeat && e.key.keysym.sym == SDLK_F11) toggleFullscreen();
          // The F1 to F12 key codes are consecutive, so F5 gives 5. F11 is passed on too, besides
          // switching fullscreen.
          if (!e.key.repeat && e.key.keysym.sym >= SDLK_F1 && e.key.keysym.sym <= SDLK_F12)
            input.functionKey(1 + static_cast<int>(e.key.keysym.sym - SDLK_F1));
          break;
        default:
          break;
      }
    }
    return true;
  }

 private:
  static constexpr SDL_FingerID kNoFinger = -1;
  // Window coordinates to renderer pixels (they differ on high-density displays).
  Vec2 toPixels(int x, int y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // A 1280-wide window with 2560 pixels of output gives a factor of 2, so x = 100 becomes 200. A
    // window size of 0 falls back to 1 instead of dividing by zero.
    float sx = ww > 0 ? static_cast<float>(width()) / ww : 1, sy = wh > 0 ? static_cast<float>(height()) / wh : 1;
    return {x * sx, y * sy};
  }
  void toggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_FingerID finger_ = kNoFinger;
};

}  // namespace

std::unique_ptr<Display> openWindow(const DisplayOptions& o, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Stops SDL from turning mouse input into touches and touches into mouse input, so each gesture
  // arrives once.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* w =
      SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!w) {
    error = SDL_GetError();
    return nullptr;
  }
  // With vsync, present() can wait for the screen refresh, which paces the caller. The software
  // fallback does not ask for it.
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    error = SDL_GetError();
    SDL_DestroyWindow(w);
    return nullptr;
  }
  // The display now owns both handles and destroys them.
  return std::make_unique<WindowDisplay>(w, r);
}

}  // namespace eng
