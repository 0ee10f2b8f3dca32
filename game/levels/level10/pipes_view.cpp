/*
 * Runs the pipe board. A tap advances a piece's state and starts its turn; when the turn ends, the
 * piece reports to the view, which compares the states on the path with the accepted ones and
 * completes the puzzle on a match. Skipping writes accepted states straight into the path's
 * pieces.
 */
#include "game/levels/level10/pipes_view.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/motion_input.h"
#include "game/scene/utils.h"

namespace mw {

// Runs parallel to correctPipes: entry 2, {3}, belongs to piece 11, and the last entry, {0, 3}, to
// piece 0.
const std::array<std::vector<int>, PipesView::PATH_LENGTH> PipesView::correctStates{
    {{5}, {5}, {3}, {0}, {3}, {1}, {4}, {0}, {0, 3}}};

// --- Pipe ---

void Pipe::onTouchDown() {
  if (busy || LevelPointerOverHud(world())) return;
  Sounds::Play("Click", 0.6f, true);
  ++state;
  Rotate();
}

void Pipe::Rotate(float delay) {
  busy = true;
  world().tweens().killTarget(&object());
  Utils::RotateLocal(&object(), STEP_ANGLE * static_cast<float>(state), TURN_TIME)
      .setEase(eng::Ease::OutBack)
      .setDelay(delay)
      .onComplete([this] {
        busy = false;
        // A tap in state 5 gives state 6 and a turn to -360 degrees, so the piece keeps going the
        // same way round. State and angle then return to 0, which looks the same and matches the
        // accepted lists again.
        if (state >= POSITIONS) {
          state = 0;
          object().setLocalRotation(0);
        }
        if (main) main->OnUpdate(this);
      });
}

void Pipe::Randomize() {
  state = eng::random().range(1, 5);
  object().setLocalRotation(STEP_ANGLE * static_cast<float>(state));
}

// --- PipesView ---

void PipesView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("pipes", &PipesView::pipes);
}

void PipesView::Init() {
  Puzzle::Init();
  for (auto& ref : pipes)
    if (Pipe* p = ref.get()) {
      // Without this link a finished turn would never reach OnUpdate.
      p->main = this;
      p->Randomize();
    }
}

void PipesView::Open(int source) {
  parentId = source;
  Puzzle::Open(source);
}

bool PipesView::IsSolved() const {
  for (size_t i = 0; i < correctPipes.size(); ++i) {
    auto index = static_cast<size_t>(correctPipes[i]);
    // An index beyond the board or an empty reference counts as unsolved.
    const Pipe* p = index < pipes.size() ? pipes[index].get() : nullptr;
    if (!p) return false;
    const std::vector<int>& ok = correctStates[i];
    if (std::find(ok.begin(), ok.end(), p->state) == ok.end()) return false;
  }
  return true;
}

void PipesView::OnUpdate(IPuzzlePart* puzzlePart) {
  if (isComplete || !IsSolved()) return;
  OnComplete();
}

void PipesView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  for (size_t i = 0; i < correctPipes.size(); ++i) {
    auto index = static_cast<size_t>(correctPipes[i]);
    Pipe* p = index < pipes.size() ? pipes[index].get() : nullptr;
    if (!p) continue;
    p->state = correctStates[i].front();
    p->Rotate();
  }
  // Completes at once, while the pieces are still turning; the isComplete test in OnUpdate covers
  // their later reports.
  if (!isComplete) OnComplete();
}

}  // namespace mw
