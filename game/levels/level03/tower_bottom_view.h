// The room at the foot of the tower (the main view): the sick old man in his bed, the cabinet with its
// cat, the electric box, the radio on its stool and the sink. It mirrors what is done in the close-ups.
#pragma once
#include <vector>

#include "engine/scene/weak.h"
#include "game/levels/level03/old_man_shiver.h"
#include "game/scene/view.h"

namespace mw {

class TowerBottomView : public View {
 public:
  static constexpr float SHIVER_VOLUME = 0.1f;
  static constexpr float UNLOCKED_ANGLE = 270;

  eng::Object* openedDoors = nullptr;
  eng::Object* pill = nullptr;
  eng::Object* key = nullptr;
  eng::Object* openedBoxDoors = nullptr;
  eng::Object* boxInner = nullptr;
  eng::Object* fuse = nullptr;
  eng::Object* greenLamp = nullptr;
  eng::Object* openedCurtain = nullptr;
  eng::Object* cabinetLock = nullptr;
  std::vector<eng::Object*> radioBolts;
  eng::Object* lidOpened = nullptr;
  eng::Object* thermometer = nullptr;
  eng::Object* shake = nullptr;
  eng::Object* oldManBody = nullptr;
  eng::Object* waterEffects = nullptr;
  // His face while sick and once cured.
  eng::Object* sickFace = nullptr;
  eng::Object* curedFace = nullptr;

  static void describe(eng::Fields& f);

  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

  const OldManShiver& Shiver() const { return shiver_; }

 private:
  OldManShiver shiver_;
  // The key and the pill go into the bar from the cabinet close-up, and these copies with them.
  eng::Weak<eng::Object> key_;
  eng::Weak<eng::Object> pill_;
};

// The radio's bolts as a story event carries them: true where the bolt is out.
std::vector<bool> RemovedBolts(const Value& data);

}  // namespace mw
