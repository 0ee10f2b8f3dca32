// HUD graphics: images, texts and buttons on a canvas. A graphic with raycastTarget takes part in the
// HUD hit test (and so blocks world touches for components that ask whether the pointer is over the HUD).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/media/text_renderer.h"
#include "engine/render/drawable.h"
#include "engine/render/render_context.h"
#include "engine/scene/fields.h"

namespace eng {

class HudGraphic : public Drawable {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  static void describe(Fields& f) {
    f.field("color", &HudGraphic::color).field("raycastTarget", &HudGraphic::raycastTarget);
  }
  bool isHud() const override { return true; }
  // The colour drawn: own colour, times a sibling button's state tint, times the groups' alpha.
  Color effectiveColor(float groupAlpha) const;
};

class HudImage : public HudGraphic {
 public:
  std::string picture;  // under assets/pictures; empty draws a plain rectangle in `color`
  bool preserveAspect = false;
  // When set, only the part inside this HUD object's rectangle is drawn (a picture sliding past a window
  // in a frame). Applies to unturned images; a turned one is drawn whole.
  Object* clipTo = nullptr;

  static void describe(Fields& f) {
    HudGraphic::describe(f);
    f.field("picture", &HudImage::picture)
        .field("preserveAspect", &HudImage::preserveAspect)
        .field("clipTo", &HudImage::clipTo);
  }
  void draw(RenderContext& ctx) override;
  // Pixels per picture unit at which the picture is rasterised (canvas scale times the object's scale).
  float rasterScale() const;
  // Run-time pictures (a downloaded promotion picture) instead of a file.
  void setImage(std::shared_ptr<const Image> image);

 private:
  // Draws the part of the quad inside clipTo's rectangle; false when it cannot (then it is drawn whole).
  bool drawClipped(RenderContext& ctx, const TextureRef& tex, const Vec2 q[4], Color c) const;
  std::shared_ptr<const Image> image_;
  unsigned imageVersion_ = 0;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class HudText : public HudGraphic {
 public:
  std::string text;
  int font = 0;  // index into the game's fonts
  int fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  float lineSpacing = 1;

  HudText() { raycastTarget = false; }
  static void describe(Fields& f) {
    HudGraphic::describe(f);
    f.field("text", &HudText::text)
        .field("font", &HudText::font)
        .field("fontSize", &HudText::fontSize)
        .field("alignment", &HudText::alignment)
        .field("bestFit", &HudText::bestFit)
        .field("minSize", &HudText::minSize)
        .field("maxSize", &HudText::maxSize)
        .field("lineSpacing", &HudText::lineSpacing);
  }
  void draw(RenderContext& ctx) override;
  TextStyle style(float pixelScale) const;
  // Width the text takes on one line, in canvas units (for layouts that size a box to its text).
  float preferredWidth() const;
};

class HudButton : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Scene wiring: on click, `message` is sent to the components of `target` (see Component::onMessage).
  Object* target = nullptr;
  std::string message;

  static void describe(Fields& f) {
    f.field("interactable", &HudButton::interactable)
        .field("normalColor", &HudButton::normalColor)
        .field("pressedColor", &HudButton::pressedColor)
        .field("disabledColor", &HudButton::disabledColor)
        .field("target", &HudButton::target)
        .field("message", &HudButton::message);
  }
  int addListener(std::function<void()> onClick);
  void removeListener(int id);
  void removeAllListeners() { listeners_.clear(); }
  // Runs the click as if the player had clicked (tools and tests).
  void click();
  Color tint() const;
  bool pressed() const { return pressed_; }

  void onPointerDown() override;
  void onPointerUp() override;
  void onPointerClick() override;
  void onDisable() override { pressed_ = false; }

 private:
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextId_ = 1;
  bool pressed_ = false;
};

// Live HUD raycast targets under a screen point, topmost first.
std::vector<HudGraphic*> hudRaycast(const World& world, Vec2 screenPoint);

// Shared font and text services for HUD texts; set up by the application.
TextRenderer* hudTextRenderer();
void setHudTextRenderer(TextRenderer* renderer);

}  // namespace eng

ENG_ENUM_NAMES(eng::TextAnchor, {"UpperLeft", eng::TextAnchor::UpperLeft},
               {"UpperCenter", eng::TextAnchor::UpperCenter}, {"UpperRight", eng::TextAnchor::UpperRight},
               {"MiddleLeft", eng::TextAnchor::MiddleLeft}, {"MiddleCenter", eng::TextAnchor::MiddleCenter},
               {"MiddleRight", eng::TextAnchor::MiddleRight}, {"LowerLeft", eng::TextAnchor::LowerLeft},
               {"LowerCenter", eng::TextAnchor::LowerCenter}, {"LowerRight", eng::TextAnchor::LowerRight})
