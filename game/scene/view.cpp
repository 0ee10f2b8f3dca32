/*
 * Gathers the interactive components below a view and turns what happens around it into runs of
 * its declared reactions. Init fills the component list and connects the relay to the components
 * that reactions name, while Subscribe puts the view on the event bus. Component events, story
 * events, completed puzzles and cues each become a ReactionTrigger and pass through React, which
 * runs the matches. Activation and focus work over the same component list.
 */
#include "game/scene/view.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/app/scale_manager.h"
#include "game/scene/puzzle.h"
#include "game/scene/scene_ref.h"

namespace mw {

// The components list is not declared here, because InitComponents builds it from the object
// hierarchy.
void View::describe(eng::Fields& f) {
  f.field("id", &View::id)
      .field("isPopup", &View::isPopup)
      .field("wasOpened", &View::wasOpened)
      .field("hintEnabled", &View::hintEnabled)
      .field("closeOnItemDeselect", &View::closeOnItemDeselect)
      .field("screenshotBackground", &View::screenshotBackground)
      .field("screenshot", &View::screenshot)
      .field("parentId", &View::parentId)
      .field("hintParentId", &View::hintParentId)
      .field("isEnabled", &View::isEnabled)
      .field("inventoryItemId", &View::inventoryItemId)
      .field("reactions", &View::reactions);
}

void View::Init() {
  // Must come first: the loop below searches the list that this call fills.
  InitComponents();
  if (hintParentId == -1) hintParentId = parentId;
  // The relay drops events while its view is null, so it is set before any component can call it.
  relay_.view = this;
  for (const Reaction& r : reactions) {
    if (r.on.kind != ReactionTrigger::Kind::Component) continue;
    for (auto& c : components)
      if (BaseComponent* bc = c.get(); bc && bc->componentId == r.on.componentId) bc->AddReceiver(&relay_, this);
  }
}

void View::React(const ReactionTrigger& happened, BaseComponent* component, const Value& value) {
  // By index: a step may fire an event that this view hears again.
  for (size_t i = 0; i < reactions.size(); ++i)
    if (reactions[i].Matches(happened, component, value)) reactions[i].Run(*this);
}

void View::Cue(std::string_view name) {
  ReactionTrigger t;
  t.kind = ReactionTrigger::Kind::Cue;
  t.cue = std::string(name);
  React(t);
}

void View::CancelReactions() { world().scheduler().cancel(this, "Reaction"); }

void View::ComponentRelay::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                                 const Value& value) {
  // The trigger holds only the event type; which component sent it travels beside it as an
  // argument for Matches.
  ReactionTrigger t;
  t.kind = ReactionTrigger::Kind::Component;
  t.componentEvent = evt;
  if (view) view->React(t, component, value);
}

// The sending view and its data are dropped, so story reactions are matched with a null component
// and an empty value.
void View::ReactToStory(EventManager::ViewEventType type, View*, const Value&) {
  ReactionTrigger t;
  t.kind = ReactionTrigger::Kind::Story;
  t.story = type;
  React(t);
}

void View::ReactToPuzzle(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value&) {
  // Other puzzle events never reach the reactions, and the null check protects the read of the id
  // below.
  if (type != EventManager::PuzzleEventType::Complete || !puzzle) return;
  ReactionTrigger t;
  t.kind = ReactionTrigger::Kind::Puzzle;
  t.puzzleId = puzzle->id;
  React(t);
}

void View::InitComponents() {
  // Clearing first lets a repeated call rebuild the list without duplicates. The list is complete
  // before the first component's Init runs.
  components.clear();
  for (BaseComponent* c : object().getComponentsInChildren<BaseComponent>(true)) components.emplace_back(c);
  // A component's Init may add components (colliders) but never other BaseComponents, so the list holds.
  for (auto& c : components)
    if (BaseComponent* bc = c.get()) bc->Init();
}

void View::Subscribe() {
  EventManager::OnPuzzleEvent.Subscribe<&View::HandlePuzzleEvent>(this);
  EventManager::OnViewEvent.Subscribe<&View::HandleViewEvent>(this);
  EventManager::OnInventoryEvent.Subscribe<&View::HandleInventoryEvent>(this);
  // The two reaction handlers join the bus only when some reaction needs them, and after the
  // view's own hooks.
  if (AnyReactionOn(reactions, ReactionTrigger::Kind::Story))
    EventManager::OnViewEvent.Subscribe<&View::ReactToStory>(this);
  if (AnyReactionOn(reactions, ReactionTrigger::Kind::Puzzle))
    EventManager::OnPuzzleEvent.Subscribe<&View::ReactToPuzzle>(this);
}

// Removes all five handlers without checking which were added, and onDestroy may call it once
// more, so this relies on the bus accepting the removal of an absent handler.
void View::Unsubscribe() {
  EventManager::OnPuzzleEvent.Unsubscribe<&View::HandlePuzzleEvent>(this);
  EventManager::OnViewEvent.Unsubscribe<&View::HandleViewEvent>(this);
  EventManager::OnInventoryEvent.Unsubscribe<&View::HandleInventoryEvent>(this);
  EventManager::OnViewEvent.Unsubscribe<&View::ReactToStory>(this);
  EventManager::OnPuzzleEvent.Unsubscribe<&View::ReactToPuzzle>(this);
}

void View::onDestroy() {
  // A view freed before its level (another root of the scene) must not stay on the bus.
  Unsubscribe();
}

void View::SetScreenshotBackground(const std::shared_ptr<const eng::Image>& texture) {
  eng::Sprite* shot = Live(screenshot, *this, "screenshot");
  // Without the flag, a live sprite and a texture, the scene's sprite stays as it is.
  if (!screenshotBackground || !shot || !texture) return;
  shot->setImage(texture, {SNAPSHOT_WIDTH, SNAPSHOT_HEIGHT});
  eng::Object& r = shot->object();
  const eng::Camera* cam = eng::Camera::main(world());
  // Centres the snapshot on the main camera horizontally, or on x = 0 when there is no camera.
  float camX = cam ? cam->object().position().x : 0;
  // Depth only orders drawing here, so the renderer keeps the depth the scene gave it.
  float z = r.position().z;
  r.setPosition({camX, 0, z});
  shot->color = {0.5f, 0.5f, 0.5f, 1};
  // Narrow screens replace the position set above and enlarge the sprite: with unscaled parents,
  // 5.4 by 2.5 units become about 19.5 by 9.05. Other ratios leave the scale untouched.
  if (ScaleManager::screenType == ScaleManager::RatioType::Narrow) {
    r.setLocalScale({3.62f, 3.62f, 3.62f});
    r.setPosition({camX, -0.76f, z});
  }
}

void View::Open(int) { wasOpened = true; }

// Undoes an earlier FocusOn, so the view does not reopen with a single touchable component.
void View::Close() { ActivateComponents(true); }

void View::ActivateComponents(bool flag) {
  for (auto& c : components)
    if (BaseComponent* bc = c.get()) bc->Activate(flag);
}

void View::FocusOn(BaseComponent* component) {
  if (!component) {
    ActivateComponents(true);
    return;
  }
  // A component that is not in this view's list matches nothing, which leaves every listed one
  // inactive.
  for (auto& c : components)
    if (BaseComponent* bc = c.get()) bc->Activate(bc == component);
}

}  // namespace mw
