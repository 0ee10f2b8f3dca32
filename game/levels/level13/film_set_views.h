// The film set's rooms and close-ups. Their story is declared in the scene; the plane's close-up alone has
// code, to hand the lit torch to the bar.
#pragma once
#include <span>
#include <string_view>

#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Touchable;

// The overview: the director and his megaphone, the actress, the trailer, the plane and the cave.
class MovieSetView : public View {};
// The actress with the dynamite in her rocking hand.
class ActressView : public View {};
// The director and the megaphone the coconut goes into.
class MonkeyDirectorView : public View {};
// Inside the trailer: the box the wooden blocks lock, holding the wick.
class TrailerView : public View {};
// The cave's mouth blocked by stones, where the dynamite, the wick and the lit torch go.
class BlockedCaveView : public View {};

// The crashed plane with its burning engine: a torch held to the fire comes back lit.
class CrashedPlaneView : public View {
 public:
  static constexpr const char* LIGHT_TORCH = "LightTorch";
  // The fire the torch is held to; the lit torch flies to the bar from there.
  eng::Weak<Touchable> torchTarget;

  static void describe(eng::Fields& f);
  bool onMessage(std::string_view message) override;
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {LIGHT_TORCH};
    return kMessages;
  }
};

}  // namespace mw
