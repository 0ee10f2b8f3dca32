// The ship's rooms and close-ups. What a view only shows, hides or moves when a story event comes is
// declared in the scene; the code here is what the steps cannot say: the lamps and the diamonds mirrored
// from their flags, the anchor following the winch, the captain handing over his compass, the bugs set
// running, the map piece offered only while it is still to be found, and close-ups that close for good
// once emptied.
#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Character;
class Rotator;
class Touchable;

// Where the anchor hangs in a view: at local x, from `bottom` (down) to `top` (up); its rope is scaled
// along y from ROPE_DOWN_SCALE to 1 as it comes up.
struct AnchorGeometry {
  static constexpr float ROPE_DOWN_SCALE = 6.37f;
  float x = 0;
  float bottom = 0;
  float top = 0;
  // Places the anchor and stretches the rope for progress p (clamped to 0..1).
  void Apply(eng::Object* anchor, eng::Object* rope, float p) const;
};

// The deck, the level's main view: its lamps follow the helm's, its boards float.
class DeckView : public View {
 public:
  static constexpr int SHIPS_GAME_VIEW = 4;
  std::vector<eng::Weak<eng::Object>> openTops;
  std::vector<eng::Weak<eng::Object>> closedTops;
  std::vector<eng::Object*> boards;

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
};

// The captain on the quarterdeck, with his rope, his cannons and his compass.
class CaptainView : public View {
 public:
  static constexpr int SHIPS_GAME_VIEW = 4;
  static constexpr const char* KNIFE_TARGET = "knifeTarget";
  static constexpr const char* CANNONBALLS_TARGET = "cannonballsTarget";
  static constexpr const char* COMPASS = "Compass8";
  static constexpr const char* BEATEN = "CaptainBeaten";
  static constexpr const char* GIVE_COMPASS = "GiveCompass";

  eng::Weak<Character> captain;
  eng::Weak<eng::Object> compass;
  eng::Object* board = nullptr;

  static void describe(eng::Fields& f);
  void Init() override;
  bool onMessage(std::string_view message) override;
  void GiveCompass();
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {BEATEN, GIVE_COMPASS};
    return kMessages;
  }
};

// The store room below deck: the wardrobe with its diamond lock, the gold cabinet, the anchor's winch.
class StoresView : public View {
 public:
  static constexpr int DIAMOND_LOCK_VIEW = 3;
  AnchorGeometry anchorGeometry{4.491f, -7, -1.27f};
  eng::Weak<eng::Object> handle;
  eng::Weak<eng::Object> reel;
  eng::Weak<eng::Object> anchor;
  eng::Weak<eng::Object> rope;
  std::vector<eng::Weak<eng::Object>> diamonds;

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
};

// The anchor winch: the handle goes on, and turning it hauls the anchor up.
class AnchorView : public View {
 public:
  static constexpr const char* HANDLE_TARGET = "handleTarget";
  static constexpr float UP_THRESHOLD = 0.99f;
  AnchorGeometry anchorGeometry{2.17f, -11.65f, -2.21f};
  eng::Weak<Rotator> handleRotator;
  eng::Weak<eng::Object> reel;
  eng::Weak<eng::Object> anchor;
  eng::Weak<eng::Object> rope;
  bool pulled = false;

  static void describe(eng::Fields& f);
  void Init() override;
  void Close() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void update() override;
  void UpdateParts();
};

// The gold cabinet: the teapot slides aside from the blue diamond. Declared in the scene.
class GoldView : public View {
 public:
  static constexpr int DIAMOND_LOCK_VIEW = 3;
  static constexpr const char* TEAPOT = "teapot";
  static constexpr const char* DIAMOND = "diamondBlue2";
};

// The wardrobe, opened by the diamond lock, with the cannon balls inside. Declared in the scene.
class WardrobeView : public View {
 public:
  static constexpr int DIAMOND_LOCK_VIEW = 3;
};

// A close-up whose things can all be taken: once nothing in it can be acted on (every component taken or
// switched off for good), it closes for good.
class EmptyingView : public View {
 public:
  void Close() override;
  bool Emptied() const;
};

// The barrels: under the keg's lid lie the knife's handle and a gold diamond, and bugs.
class BarrelsView : public EmptyingView {
 public:
  static constexpr const char* KEG_LID = "kegLid";
  static constexpr const char* RUN_BUGS = "RunBugs";
  bool onMessage(std::string_view message) override;
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {RUN_BUGS};
    return kMessages;
  }
};

// The crates: under the box's lid lie the knife's blade and the map piece.
class CratesView : public EmptyingView {
 public:
  static constexpr const char* BOX_LID = "boxLid";
  static constexpr const char* OFFER_MAP = "OfferMap";
  eng::Weak<Touchable> map;

  static void describe(eng::Fields& f);
  bool onMessage(std::string_view message) override;
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {OFFER_MAP};
    return kMessages;
  }
};

}  // namespace mw
