// Level 12, the bird tree: in a birds' nest high in a tree a bird-man waits by his broken hang glider.
// The player opens a bird cage, breaks a chocolate egg, frees a chick (the bird-man gives the glider's key),
// trades eggs for parts at the bird tree, repairs the glider and solves its engine, then starts it with
// the key. The level keeps the glider's three repairs and the key in step: the plane is ready once all
// three status lights are green, and the end sequence runs once, whichever came first, the key or the
// last light. What the views show as the story goes on is declared in the scene.
#pragma once
#include "engine/scene/weak.h"
#include "game/scene/level.h"

namespace mw {

class GliderController;
class View;

class Level12 : public Level {
 public:
  static constexpr int HANG_GLIDER_VIEW = 1;
  static constexpr int ENGINE_PUZZLE_VIEW = 2;
  static constexpr int GLIDER_CONTROLLER_VIEW = 3;
  static constexpr int BIRD_NUMBER_VIEW = 6;
  static constexpr int TREE_PUZZLE_VIEW = 10;
  static constexpr float EGG_BREAKING_CUT_SCENE = 5;
  static constexpr float END_LEVEL_CUT_SCENE = 4.5f;
  static constexpr float PLANE_READY_CUT_SCENE = 3.7f;
  static constexpr float TOOL_DELIVERY_CUT_SCENE = 2.6f;
  // A repair shows on the controls this long after it is made, in a cut scene of this length.
  static constexpr float REPAIR_DELAY = 1;
  static constexpr float REPAIR_CUT_SCENE = 0.6f;
  static constexpr float PLANE_READY_DELAY = 2;

  eng::Weak<GliderController> gliderControlsView;
  eng::Weak<View> gliderMainView;
  bool isPlaneReady = false;
  bool keyUsed = false;
  bool endSequenceStarted = false;

  static void describe(eng::Fields& f);
  void InitLevel() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;

  void OnPropellerFixed();
  void OnWingFixed();
  void OnEnginePuzzleComplete();
  void PlaneReady();
  // Once only: the cut scene on the controls while the engine starts.
  void StartEndSequence();
};

}  // namespace mw
