// The controller of one level scene. It owns the level's views and keeps exactly one current, moves
// between them (forward through doors and close-ups, back to a parent), shows popups over a darkened
// snapshot of the previous screen, runs cut scenes that refuse input, relays the bus to overridable
// hooks, plays the ambience, reacts to the map piece, shakes the scene and reports completion.
//
// It also shows the active hint (arrow, pulsing items, bringing the player to the right view), retires
// it once acted on, isolates one component for the tutorial and skips the puzzle on screen.
//
// Each story level, the intro and the outro derive from it and override the hooks, calling the base first.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/base_component.h"
#include "game/scene/event_manager.h"
#include "game/scene/hint.h"

namespace eng {
struct Image;
}

namespace mw {

class View;
class LevelUI;
class InventoryItem;

class Level : public eng::Component, public IComponentEventReceiver {
 public:
  // The running level; set by Init, cleared when that level goes away.
  static Level* instance;

  int ViewId = 0;
  std::vector<View*> views;
  int levelId = 0;
  int currentViewId = -1;
  View* currentView = nullptr;
  bool inCutScene = false;
  bool shakeAllowed = true;
  bool canSkipLevelPuzzle = false;
  std::vector<std::string> ambientSounds;
  std::vector<std::string> ambienceMusic;
  float ambineceMusicVolume = 0.075f;
  float ambineceEffectsVolume = 0.075f;
  // Seconds between the first event of the exit (the component with id EXIT) and the level's completion.
  float exitDelay = 0;
  LevelUI* ui = nullptr;
  // The shared snapshot of the screen behind popups (540 × 250), kept for the whole run.
  static std::shared_ptr<const eng::Image> screenShot;
  // The active hint, or null.
  std::shared_ptr<Hint> hint;

  static void describe(eng::Fields& f);

  // Runs the reactions on {"cue": name} of every view of the level: its rooms and, for a level without
  // rooms of its own (the intro), a View beside the level's component.
  void Cue(std::string_view name);
  // The cues the level's code gives (for the scene check; see View::Cues).
  virtual std::span<const std::string_view> Cues() const { return {}; }
  // The rooms, then the view beside the level's component if there is one.
  std::vector<View*> ReactingViews() const;

  // --- overridable hooks ---
  virtual void ShowInfo();
  virtual void SkipLevelPuzzle();
  virtual void InitLevel();
  virtual void UpdateChild() {}
  virtual void GoBack();
  virtual void StopCutScene();
  virtual void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {}
  virtual void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {}
  virtual void ViewAction(const std::string& action) {}
  virtual void Tapped(const std::string& tapId) {}
  // Once, when the player takes the exit, before the completion is due.
  virtual void OnExit() {}
  // Handles the exit; levels that listen to other components call the base first.
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

  // --- navigation and control ---
  void Init();
  void OpenView(int id, int source = 0);
  void CloseView();
  void StartCutScene(float length, int viewId = 0);
  void ShowBackButton(bool attractAttention = false);
  void HideBackButton();
  void EnableView(int id, bool flag);
  void EnableViewHint(int id, bool flag = true);
  void ActivateComponents(bool flag);
  void Explode(float time = 0.5f, float scale = 1.7f, float rotation = 0.8f, float position = 0.3f, float delay = 0);
  bool IsPointerOverUIObject() const;
  bool IsMapPieceCollected() const;
  void LevelComplete();
  bool IsComplete() const { return complete_; }
  LevelUI* levelUi() const { return ui; }
  void levelUi(LevelUI* value) { ui = value; }

  // --- hints, focus and puzzle skipping ---
  void ActivateHint(std::shared_ptr<Hint> h);
  void DeactivateHint();
  void UpdateHint();
  void HintEvent(BaseComponent* component);
  bool SkipPuzzle();
  void FocusOnComponent(BaseComponent* component);
  void Unfocus();
  BaseComponent* ComponentInFocus() const { return componentInFocus_.get(); }
  // Where the hint arrow was last aimed (null: no arrow), for tools that follow hints.
  eng::Object* HintArrowTarget() const { return hintTarget_.get(); }

  // Pixel size of the snapshot.
  static constexpr int SCREENSHOT_WIDTH = 540;
  static constexpr int SCREENSHOT_HEIGHT = 250;
  // Delay of the opening story text after Init.
  static constexpr float SHOW_INFO_DELAY = 0.1f;
  // A completed level holds still this long before the game moves on: the exit's sound plays out and
  // the player sees what they did.
  static constexpr float COMPLETE_PAUSE = 1.2f;
  // Component id of a level's way out: any event from it completes the level, exitDelay later.
  static constexpr const char* EXIT = "Exit";

  // --- engine hooks ---
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void onDestroy() override;
  // The view ids the views' reactions name must be views of this level, their cues ones that the view's
  // or the level's code gives, and their calls messages the view answers.
  void validate(eng::ValidationReport& report) const override;

 private:
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);
  void HandleMapEvent(EventManager::MapPieceEventType type, int id);
  void PlayAmbientSounds();
  void TakeScreenshot();
  void HideAllViews();
  void ActivateBackButton();
  void EnableBackButton(bool flag);
  void EnableHintButton(bool flag);
  void MediumShake();
  eng::Object* GetHintLocation(const std::shared_ptr<Hint>& h);
  int GetParentId(int id) const;
  View* ViewAt(int id) const;

  bool complete_ = false;
  bool inited_ = false;
  bool mapSubscribed_ = false;
  eng::Weak<BaseComponent> componentInFocus_;
  eng::Weak<eng::Object> hintTarget_;
  std::vector<eng::Weak<View>> viewRefs_;
};

}  // namespace mw
