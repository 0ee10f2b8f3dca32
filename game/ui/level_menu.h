// The level box's buttons: hidden while the list plays on by itself after a completed level.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace eng {
class HudButton;
}

namespace mw {

class LevelMenu : public eng::Component {
 public:
  eng::Object* playButton = nullptr;
  eng::Object* arrows = nullptr;
  eng::HudButton* thumbnailButton = nullptr;

  static void describe(eng::Fields& f);
  void ShowButtons(bool flag = true);
};

}  // namespace mw
