// The level author's overlay in developer builds of the desktop game: F2 shows the outline of every live
// collider and, beside the pointer, the path of the object under it and the ids of the game components
// on it. Off at start; the packaging build (MIRTHWOOD_AUTHORING=OFF) leaves it out of the game.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class Engine;
class RenderContext;
}  // namespace eng

namespace mw {

class AuthoringOverlay {
 public:
  static constexpr int TOGGLE_KEY = 2;  // F2

  explicit AuthoringOverlay(eng::Engine& engine);
  ~AuthoringOverlay();
  AuthoringOverlay(const AuthoringOverlay&) = delete;
  AuthoringOverlay& operator=(const AuthoringOverlay&) = delete;

  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  // The lines shown for a screen point: the path of the topmost live collider's object there, the ids of
  // the game components it belongs to, and the HUD element over the point; empty over nothing.
  std::vector<std::string> Describe(eng::Vec2 screenPoint) const;

 private:
  void draw(eng::RenderContext& ctx, int screenW, int screenH);

  eng::Engine& engine_;
  int overlayId_ = 0;
  int frameStep_ = 0;
  bool visible_ = false;
};

}  // namespace mw
