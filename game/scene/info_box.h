// The story info box: a bubble with the narrator and his magnifying glass that types a longer text
// letter by letter. A tap completes the text while it is still typing; once complete, a tap closes the
// box (when it auto-closes) and announces InfoBoxTapped on the bus, which the tutorial waits for.
#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace eng {
class HudText;
}

namespace mw {

class InfoBox : public eng::Component {
 public:
  // Taps are refused for this long after every Show, so the tap that triggered the text does not
  // dismiss it at once.
  static constexpr float TAP_DELAY = 0.8f;
  static constexpr float HERO_HIDDEN_Y = -256.0f;
  static constexpr float HERO_SHOWN_Y = -29.9355f;
  static constexpr float LENS_LIFT = 20.0f;
  // Highest local y of the box, where it appears and where it moves, so its top stays on screen.
  static constexpr float MAX_Y = 200.0f;

  bool shown = false;
  eng::Object* hero = nullptr;
  eng::Object* lens = nullptr;
  eng::Object* button = nullptr;  // tap area; active only when tap-closing is allowed
  eng::HudText* textbox = nullptr;
  eng::Vec3 defaultPosition{};  // used when the caller passes (0, 0)
  eng::Vec2 positionAdjust{};   // added to every position (set by Init for the screen class)

  static void describe(eng::Fields& f);

  void Init();
  void Show(const std::string& text, eng::Vec3 position, bool tapClose, bool autoClose, bool isTutorial);
  void Hide();
  void Tapped();

  bool writing() const { return writing_; }
  bool tapEnabled() const { return tapEnabled_; }
  bool autoClose() const { return autoClose_; }
  float boxScale() const { return boxScale_; }
  const std::string& story() const { return story_; }
  // How many times a text has been shown; tells one showing from the next when the text is the same.
  int shows() const { return shows_; }

 private:
  void StartTyping(const std::string& text);
  void StopTyping();
  void KillIntro();

  bool autoClose_ = true;
  bool tapEnabled_ = false;
  float boxScale_ = 1;
  std::string story_;
  bool writing_ = false;
  float textSpeed_ = 0.02f;  // seconds per character
  float lensRestY_ = 0;      // the lens's scene position, so an interrupted lift cannot make it drift
  int tapListener_ = 0;
  int shows_ = 0;
  eng::TweenHandle move_;
};

}  // namespace mw
