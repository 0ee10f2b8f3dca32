// Headless frames: SDL's software renderer on a memory surface, so tools and tests draw and take
// screenshots with no display. Input comes only from scripts and tests.
#include <SDL.h>

#include "engine/backends/display.h"

namespace eng {
namespace {

class HeadlessDisplay : public Display {
 public:
  HeadlessDisplay(SDL_Surface* s, SDL_Renderer* r) : surface_(s), renderer_(r) {}
  ~HeadlessDisplay() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Renderer* renderer() const override { return renderer_; }
  int width() const override { return surface_->w; }
  int height() const override { return surface_->h; }
  bool headless() const override { return true; }
  bool pollEvents(Input&) override { return true; }
  void present() override {}

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace

std::unique_ptr<Display> openHeadless(int width, int height, std::string& error) {
  // XRGB8888: SDL has fast blitters for it; an RGBA surface sends every copy down the generic per-pixel path.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!s) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    error = SDL_GetError();
    SDL_FreeSurface(s);
    return nullptr;
  }
  return std::make_unique<HeadlessDisplay>(s, r);
}

}  // namespace eng
