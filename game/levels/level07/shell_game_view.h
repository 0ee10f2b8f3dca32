// The cup game on the bar's counter: a coin starts it; the skull symbol is shown under the middle cup, the
// three cups are shuffled fifteen times and the player picks one. The right cup gives the symbol; a wrong
// one replays the whole show and shuffle.
#pragma once
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/weak.h"
#include "engine/tween/tween.h"
#include "game/scene/puzzle.h"

namespace mw {

class ShellGameView;

class Cup : public eng::Component, public IPuzzlePart {
 public:
  static constexpr float MOVE_TIME = 0.5f;

  ShellGameView* main = nullptr;
  bool isEnabled = false;
  // Local y of the cup standing on the counter (taken at init), and how high it is lifted off it.
  float downY = 0;
  float liftHeight = 1.3f;
  eng::TweenHandle liftUpId;
  eng::TweenHandle putDownId;

  static void describe(eng::Fields& f) { f.field("isEnabled", &Cup::isEnabled).field("liftHeight", &Cup::liftHeight); }
  void Enable(bool flag) { isEnabled = flag; }
  void LiftUp(float delay = 0);
  void PutDown(float delay = 0);
  // Put down where it stands, with no motion.
  void PutDownNow();
  void StopMoving();
  void onTouchDown() override;
};

class ShellGameView : public Puzzle {
 public:
  static constexpr const char* COIN_TARGET = "coinTarget2";
  static constexpr const char* SYMBOL = "symbolItem";
  // Cup 1 hides the symbol.
  static constexpr int SYMBOL_CUP = 1;
  static constexpr float SHOW_LIFT_DELAY = 1;
  static constexpr float SHOW_DOWN_DELAY = 2;
  static constexpr float SHUFFLE_DELAY = 3;
  static constexpr float WRONG_DOWN_DELAY = 1;
  static constexpr float SKIP_LIFT_DELAY = 1;
  static constexpr float COIN_DELAY = 0.3f;
  static constexpr float COIN_TIME = 0.3f;

  // Cup 0, 1 and 2 stand on slots 0, 1 and 2 at the start.
  std::vector<Cup*> cups;
  eng::Weak<BaseComponent> symbol;
  eng::Weak<BaseComponent> coinTouch;
  eng::Weak<eng::Object> coin;
  // Where the coin goes into the game's slot (local), and its scale there.
  eng::Vec2 coinEnd{};
  float coinScale = 0.9f;
  // The symbol's place relative to the cup that hides it.
  eng::Vec2 symbolOffset{0, -0.3f};
  // How far a swapping cup swings out of line: the first one up, the second down.
  float swing = 1.2f;
  int maxSwaps = 15;
  float swapSpeed = 0.25f;

  int cupToSwap1 = -1;
  int cupToSwap2 = -1;
  int swapsCount = 0;
  bool isPlaying = false;
  bool coinInserted = false;
  bool updateSymbol = false;
  float symbolEndPos = 0;
  // The slot each cup stands on.
  std::array<int, 3> cupsOrder{0, 1, 2};
  // The slots' local positions.
  std::array<eng::Vec3, 3> positions{};

  static void describe(eng::Fields& f);
  void Init() override;
  void Open(int source = 0) override;
  void Close() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void OnUpdate(IPuzzlePart* part) override;
  void SkipPuzzle() override;
  void update() override;

  void StartGame();
  void CancelGame();
  // The slot cup i stands on now, and the cup standing on slot s.
  int SlotOf(int cup) const { return cupsOrder[static_cast<size_t>(cup)]; }
  int CupOn(int slot) const;

 private:
  void Swap();
  void SwapDone();
  void EnableCups(bool flag);
  void PlaceSymbolUnder(int cup);
  void CoinInGame();
  int CupIndex(const Cup* cup) const;

  // The slots' positions are known (Init has run).
  bool ready_ = false;
};

}  // namespace mw
