// The room at the foot of the tower (the main view): the sick old man in his bed, the cabinet with the cat
// beside it, the electric box, the radio on its stool and the sink. It mirrors what is done in the
// close-ups; most of that is declared in the scene. Here: the old man's shivering until he is cured, and
// what follows the data of the story events (the radio's bolts, the running water).
#pragma once
#include <vector>

#include "game/levels/level03/old_man_shiver.h"
#include "game/scene/view.h"

namespace mw {

class TowerBottomView : public View {
 public:
  static constexpr float SHIVER_VOLUME = 0.1f;

  std::vector<eng::Object*> radioBolts;
  eng::Object* shake = nullptr;
  eng::Object* oldManBody = nullptr;
  eng::Object* waterEffects = nullptr;

  static void describe(eng::Fields& f);

  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

  const OldManShiver& Shiver() const { return shiver_; }

 private:
  OldManShiver shiver_;
};

// The radio's bolts as LEVEL3_BOLTS_UPDATED carries them: true where the bolt is out.
std::vector<bool> RemovedBolts(const Value& data);
// Shows each bolt while it is in.
void ShowBolts(const std::vector<eng::Object*>& bolts, const Value& data);

}  // namespace mw
