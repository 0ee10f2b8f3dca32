// Where frames go and where input comes from: a desktop window, or a software surface for headless runs.
#pragma once
#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Renderer;

namespace eng {

class Input;

class Display {
 public:
  virtual ~Display() = default;
  virtual SDL_Renderer* renderer() const = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual bool headless() const = 0;
  // Feeds pending platform events to `input`; false once the player asked to quit.
  virtual bool pollEvents(Input& input) = 0;
  virtual void present() = 0;
};

struct DisplayOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string title = "Mirthwood";
};

// A resizable desktop window with an accelerated renderer (software as a fallback); null with `error`
// set when there is no display.
std::unique_ptr<Display> openWindow(const DisplayOptions& options, std::string& error);
// A software surface of the given size; never needs a display.
std::unique_ptr<Display> openHeadless(int width, int height, std::string& error);

}  // namespace eng
