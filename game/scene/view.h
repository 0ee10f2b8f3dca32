// One screen of a level: a room, a close-up, or a popup over a darkened snapshot of the previous screen.
// A view gathers the interactive components under it, hears the bus while its level is enabled, and
// hears the components that list it. Level content derives one class per room from it.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/base_component.h"
#include "game/scene/event_manager.h"
#include "game/scene/reaction.h"

namespace eng {
class Sprite;
struct Image;
}  // namespace eng

namespace mw {

class Level;
class InventoryItem;

class View : public eng::Component, public IComponentEventReceiver {
 public:
  int id = 0;
  bool isPopup = false;
  bool wasOpened = false;
  bool hintEnabled = true;
  bool closeOnItemDeselect = true;
  bool screenshotBackground = false;
  // When set, the level takes a snapshot of the screen before opening this view.
  eng::Weak<eng::Sprite> screenshot;
  Level* level = nullptr;
  // Every component under the view (inactive ones included), in hierarchy order; killed ones read null.
  std::vector<eng::Weak<BaseComponent>> components;
  int parentId = 0;
  // -1: the same as parentId (resolved by Init).
  int hintParentId = -1;
  bool isEnabled = true;
  std::string inventoryItemId;
  // What the view does, declared in the scene, when story events, its components, its opening and
  // closing or the level's start happen (reaction.h); the C++ hooks below run as well.
  std::vector<Reaction> reactions;

  static void describe(eng::Fields& f);

  // --- overridable hooks (subclasses call the base first) ---
  virtual void Init();
  virtual void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {}
  virtual void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {}
  virtual void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {}
  // Shows the snapshot behind a popup at half brightness.
  virtual void SetScreenshotBackground(const std::shared_ptr<const eng::Image>& texture);
  // `source` is the view the player came from through a door or close-up, else 0.
  virtual void Open(int source = 0);
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override {}
  virtual void Close();

  void InitComponents();
  void Subscribe();
  void Unsubscribe();
  void EnableHint(bool flag = true) { hintEnabled = flag; }
  void Enable(bool flag = true) { isEnabled = flag; }
  void ActivateComponents(bool flag);
  // Only `component` stays touchable; null makes every component touchable again.
  void FocusOn(BaseComponent* component);
  // Runs every declared reaction whose trigger matches what happened.
  void React(const ReactionTrigger& happened, BaseComponent* component = nullptr, const Value& value = {});
  // Runs the reactions on {"cue": name}: the view's code says when, the scene says what.
  void Cue(std::string_view name);
  // Drops the reaction steps still waiting to run (a cut scene the player skips).
  void CancelReactions();

  // What the scene check accepts: the cues this class gives (Cue) and the messages its onMessage answers
  // (the `call` step). A class that gives or answers any lists them here.
  virtual std::span<const std::string_view> Cues() const { return {}; }
  virtual std::span<const std::string_view> Messages() const { return {}; }

  // Size in world units of the snapshot shown behind a popup (540 × 250 pixels at 100 pixels a unit).
  static constexpr float SNAPSHOT_WIDTH = 5.4f;
  static constexpr float SNAPSHOT_HEIGHT = 2.5f;

  void onDestroy() override;

 private:
  // Hears the components that declared reactions name, without going through the view's own hook.
  struct ComponentRelay : IComponentEventReceiver {
    View* view = nullptr;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const Value& value) override;
  };
  void ReactToStory(EventManager::ViewEventType type, View* view, const Value& data);
  void ReactToPuzzle(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data);
  ComponentRelay relay_;
};

}  // namespace mw
