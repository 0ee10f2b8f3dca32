/*
 * Drives one level: it shows one of its views at a time, reacts to inventory and map events, and
 * handles cut scenes, hints and completion. Navigation goes through OpenView, which closes the
 * current view, hides the others, opens the target, fires the level event and then brings the hint
 * up to date. Going back, popups for selected items, cut scenes and hints all reach it. A view id
 * is an index into views, with 0 as the room that has no back button and -1 meaning that no view
 * is open. Once complete_ is set, or while inCutScene is set, OpenView switches nothing and only
 * refreshes the hint.
 */
#include "game/scene/level.h"

#include <algorithm>
#include <exception>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/hud/canvas.h"
#include "engine/media/image.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/app/game.h"
#include "game/app/main_root.h"
#include "game/audio/haptics.h"
#include "game/audio/sounds.h"
#include "game/hints/hints.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/progress/model.h"
#include "game/scene/hint_arrow.h"
#include "game/scene/level_ui.h"
#include "game/scene/puzzle.h"
#include "game/scene/rotator.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"
#include "game/scene/view.h"
#include "game/services/analytics_manager.h"
#include "game/text/language.h"
#include "game/ui/window_manager.h"

namespace mw {

Level* Level::instance = nullptr;
// Static, so a snapshot outlives the level that took it and stays until the next successful one
// replaces it.
std::shared_ptr<const eng::Image> Level::screenShot;

void Level::describe(eng::Fields& f) {
  f.field("ViewId", &Level::ViewId)
      .field("views", &Level::views)
      .field("levelId", &Level::levelId)
      .field("shakeAllowed", &Level::shakeAllowed)
      .field("canSkipLevelPuzzle", &Level::canSkipLevelPuzzle)
      .field("ambientSounds", &Level::ambientSounds)
      .field("ambienceMusic", &Level::ambienceMusic)
      .field("ambineceMusicVolume", &Level::ambineceMusicVolume)
      .field("ambineceEffectsVolume", &Level::ambineceEffectsVolume)
      .field("exitDelay", &Level::exitDelay);
}

// Gives null for an id outside the list as well as for an empty slot, so callers can pass -1 or an
// unchecked id and test only the result.
View* Level::ViewAt(int id) const {
  if (id < 0 || id >= static_cast<int>(views.size())) return nullptr;
  return views[id];
}

// --- engine hooks ---

namespace {
void CheckViewIds(const std::vector<ReactionStep>& steps, const std::vector<View*>& views, const View& owner,
                  eng::ValidationReport& report) {
  for (const ReactionStep& s : steps) {
    // Steps can hold further steps, so the nested ones are checked too, whatever the verb of the
    // outer step is.
    CheckViewIds(s.steps, views, owner, report);
    bool namesView = s.verb == ReactionVerb::EnableView || s.verb == ReactionVerb::DisableView ||
                     s.verb == ReactionVerb::OpenView || s.verb == ReactionVerb::CutScene;
    if (!namesView) continue;
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (s.viewId < 0 || s.viewId >= static_cast<int>(views.size()) || !views[static_cast<size_t>(s.viewId)])
      report.error(&owner.object(), s.where + ": the level has no view " + std::to_string(s.viewId));
  }
}

// Each `call` must name a message the view answers.
void CheckCalls(const std::vector<ReactionStep>& steps, const View& owner, eng::ValidationReport& report) {
  for (const ReactionStep& s : steps) {
    CheckCalls(s.steps, owner, report);
    if (s.verb != ReactionVerb::Call) continue;
    auto answers = owner.Messages();
    if (std::find(answers.begin(), answers.end(), s.message) != answers.end()) continue;
    std::string known;
    for (std::string_view m : answers) known += (known.empty() ? "" : ", ") + std::string(m);
    report.error(&owner.object(), s.where + ": " + owner.className() + " does not answer '" + s.message + "' (" +
                                      (known.empty() ? "it answers no message; its class lists them in Messages()"
                                                     : "it answers: " + known) +
                                      ")");
  }
}

bool Lists(std::span<const std::string_view> names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void CheckSounds(const std::vector<std::string>& ids, const Level& level, const char* field,
                 eng::ValidationReport& report) {
  for (const std::string& id : ids)
    if (!Sounds::Exists(id))
      report.error(&level.object(),
                   std::string("Level.") + field + ": no sound '" + id + "' in the sound list (docs/sounds.md)");
}
}  // namespace

void Level::validate(eng::ValidationReport& report) const {
  for (View* v : ReactingViews()) {
    for (const Reaction& r : v->reactions) {
      CheckViewIds(r.steps, views, *v, report);
      CheckCalls(r.steps, *v, report);
      // A cue may be listed by the view or by the level, because Level::Cue passes its cues on to
      // the reacting views.
      if (r.on.kind == ReactionTrigger::Kind::Cue && !Lists(v->Cues(), r.on.cue) && !Lists(Cues(), r.on.cue))
        report.error(&v->object(), r.where + ".on: no code gives the cue '" + r.on.cue + "' (neither " +
                                       v->className() + " nor " + className() + " lists it in Cues())");
    }
  }
  CheckSounds(ambientSounds, *this, "ambientSounds", report);
  CheckSounds(ambienceMusic, *this, "ambienceMusic", report);
}

// Collects the non-null views plus a View on the level's own object. The search keeps that one
// from being added twice when the list already holds it, which would make it react twice to one
// trigger.
std::vector<View*> Level::ReactingViews() const {
  std::vector<View*> out;
  for (View* v : views)
    if (v) out.push_back(v);
  View* own = object().getComponent<View>();
  if (own && std::find(out.begin(), out.end(), own) == out.end()) out.push_back(own);
  return out;
}

void Level::Cue(std::string_view name) {
  for (View* v : ReactingViews()) v->Cue(name);
}

void Level::onEnable() {
  EventManager::OnInventoryEvent.Subscribe<&Level::HandleInventoryEvent>(this);
  EventManager::OnPuzzleEvent.Subscribe<&Level::HandlePuzzleEvent>(this);
  EventManager::OnViewEvent.Subscribe<&Level::HandleViewEvent>(this);
  // Weak copies of the raw pointers, rebuilt on each enable, let onDisable tell which views still
  // exist.
  viewRefs_.clear();
  for (View* v : views) {
    viewRefs_.emplace_back(v);
    if (v) v->Subscribe();
  }
  PlayAmbientSounds();
}

void Level::onDisable() {
  EventManager::OnInventoryEvent.Unsubscribe<&Level::HandleInventoryEvent>(this);
  EventManager::OnPuzzleEvent.Unsubscribe<&Level::HandlePuzzleEvent>(this);
  EventManager::OnViewEvent.Unsubscribe<&Level::HandleViewEvent>(this);
  // Views in other roots of the scene may already be gone when the scene is unloaded.
  for (auto& v : viewRefs_)
    if (View* view = v.get()) view->Unsubscribe();
  if (Sounds::instance) Sounds::instance->StopAmbience();
}

void Level::start() { Init(); }

void Level::onDestroy() {
  // The map subscription is made in Init rather than in onEnable, so it lasts through a disable
  // and is dropped here. The flag covers a level destroyed before Init ran.
  if (mapSubscribed_) EventManager::OnMapPieceEvent.Unsubscribe<&Level::HandleMapEvent>(this);
  mapSubscribed_ = false;
  // Another level may have put itself in instance by now; that one must stay.
  if (instance == this) instance = nullptr;
}

// --- set-up ---

void Level::Init() {
  // A second call does nothing, so the inventory is not cleared again and the map event is not
  // subscribed twice.
  if (inited_) return;
  inited_ = true;
  instance = this;
  ui = LevelUI::instance;
  if (ui) {
    ui->HideInfo();
    ui->HideMessage();
    // Before the level's own set-up, which may keep the hints away (the tutorial of Level 1 does).
    ui->ShowHelpButton(true);
    // The end of the previous level (or a cut scene it was left in) may have left it disabled.
    ui->EnableBackButton(true);
  }
  if (Inventory::instance) Inventory::instance->Clear();
  InitLevel();
  for (View* v : views) {
    if (!v) continue;
    v->Init();
    // Set after the view's own Init has returned, so that Init cannot count on this link from
    // here.
    v->level = this;
  }
  // A View on the level's own object that is not in the list gets the link here but no Init call.
  if (View* own = object().getComponent<View>()) own->level = this;
  if (!views.empty()) OpenView(ViewId, 0);
  // Runs after the first view has opened, so a start reaction that switches views has an open one
  // to leave.
  for (View* v : ReactingViews()) v->React(ReactionTrigger::Of(ReactionTrigger::Kind::LevelStart));
  // Touch components stay off until ShowInfo turns them on after the delay. A levelId outside 1 to
  // NUMBER_OF_LEVELS gets no such call from here.
  ActivateComponents(false);
  if (levelId >= 1 && levelId <= Model::NUMBER_OF_LEVELS)
    world().scheduler().invoke(this, "ShowInfo", SHOW_INFO_DELAY, [this] { ShowInfo(); });
  EventManager::OnMapPieceEvent.Subscribe<&Level::HandleMapEvent>(this);
  mapSubscribed_ = true;
}

void Level::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType, const Value&) {
  if (!component || component->componentId != EXIT || complete_) return;
  // The exit reports more than one event per tap; one pending completion is enough.
  auto& scheduler = world().scheduler();
  if (scheduler.isInvoking(this, "LevelComplete")) return;
  // Runs at the tap, before the exit delay, and once per pending completion thanks to the check
  // above.
  OnExit();
  if (exitDelay <= 0)
    LevelComplete();
  else
    scheduler.invoke(this, "LevelComplete", exitDelay, [this] { LevelComplete(); });
}

void Level::ShowInfo() {
  // The text key is built from the level number: level 4 asks for "storyLevel4_1".
  std::string text = Language::GetText("storyLevel" + std::to_string(levelId) + "_1");
  if (ui) ui->ShowInfo(text, {0, 0, 0}, true, true, false);
  ActivateComponents(true);
}

// Uses up the level-wide skip, so the next SkipPuzzle with no view open returns false.
void Level::SkipLevelPuzzle() { canSkipLevelPuzzle = false; }

void Level::InitLevel() {
  if (Sounds::instance) Sounds::instance->AddAmbienceMusic(ambienceMusic, ambineceMusicVolume);
}

void Level::PlayAmbientSounds() {
  if (!Sounds::instance) return;
  Sounds::instance->PlayAmbienceMusic(true);
  Sounds::instance->PlayAmbienceEffects(ambientSounds, ambineceEffectsVolume);
}

// --- navigation ---

void Level::OpenView(int id, int source) {
  // The flag is set only after StartCutScene has opened its own view, so that call passes and
  // later ones are held off.
  if (inCutScene) {
    HintEvent(nullptr);
    UpdateHint();
    return;
  }
  View* target = ViewAt(id);
  // Asking for the view already on screen changes nothing but the hint, so it is not closed and
  // reopened.
  if (!target || !target->isEnabled || id == currentViewId || complete_) {
    UpdateHint();
    return;
  }
  // Taken before the switch, so it shows the screen the player is leaving.
  if (target->screenshot) TakeScreenshot();
  // Closing comes before hiding, so the old view's Close and its ViewClose reactions run before
  // its object is switched off here.
  CloseView();
  HideAllViews();
  target->object().setActive(true);
  // Id and pointer are set before Open and the reactions run, so code called from those sees the
  // new view as current, and a repeated request for the same id returns early.
  currentViewId = id;
  currentView = target;
  target->Open(source);
  target->React(ReactionTrigger::Of(ReactionTrigger::Kind::ViewOpen));
  target->SetScreenshotBackground(screenShot);
  if (id != 0)
    ShowBackButton(false);
  else
    HideBackButton();
  EventManager::FireLevelEvent(EventManager::LevelEventType::OpenView, this, id);
  // HintEvent may retire the hint or swap it for a copy in this view, so it goes before
  // UpdateHint, which then places the arrow for whatever hint is left.
  HintEvent(nullptr);
  UpdateHint();
  if (ui) ui->HandleCameraChange();
  // With this switch on, opening any view other than 0 completes the level at once.
  if (id > 0 && Main::oneTapLevelFinish) LevelComplete();
}

void Level::CloseView() {
  if (!currentView) return;
  // Close and the reactions still see this view as current. The id is kept aside for the event,
  // because currentViewId is already -1 when it fires.
  View* closing = currentView;
  int closingId = currentViewId;
  closing->Close();
  closing->React(ReactionTrigger::Of(ReactionTrigger::Kind::ViewClose));
  currentView = nullptr;
  currentViewId = -1;
  EventManager::FireLevelEvent(EventManager::LevelEventType::CloseView, this, closingId);
}

void Level::HideAllViews() {
  for (View* v : views)
    if (v) v->object().setActive(false);
}

void Level::TakeScreenshot() {
  // A failed snapshot is only logged and the view still opens, with the previous picture, if there
  // is one, as its background.
  try {
    eng::Engine* engine = eng::Engine::current();
    // The renderer belongs to the running engine, so a level living in another world gets no
    // snapshot.
    if (!engine || &engine->world() != &world()) {
      eng::log("TakeScreenshot: no renderer for this world");
      return;
    }
    auto image = engine->renderer().renderWorldToImage(world(), SCREENSHOT_WIDTH, SCREENSHOT_HEIGHT);
    if (!image) {
      eng::log("TakeScreenshot: rendering the snapshot failed");
      return;
    }
    screenShot = std::make_shared<const eng::Image>(std::move(*image));
  } catch (const std::exception& e) {
    eng::log(std::string("TakeScreenshot: ") + e.what());
  }
}

void Level::GoBack() {
  // Remembered because OpenView replaces currentView, while the popup test below is about the view
  // being left.
  View* c = currentView;
  int target = 0;
  if (currentViewId > 0 && c && c->parentId != 0) target = c->parentId;
  OpenView(target, 0);
  Inventory* inv = Inventory::instance;
  // Deselecting comes after the switch: a Deselect event arriving from it finds the popup no
  // longer current, so HandleInventoryEvent does not go back a second time.
  if (c && c->isPopup && inv && c->inventoryItemId == inv->GetSelectedItemType()) inv->DeselectItem();
  EventManager::FireLevelEvent(EventManager::LevelEventType::GoBack, this, 0);
}

void Level::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
  using T = EventManager::InventoryEventType;
  switch (type) {
    case T::Select: {
      if (!item) return;
      for (View* v : views) {
        if (!v || !v->isPopup || v->inventoryItemId != item->type) continue;
        // Without this test, selecting the item of the popup already on screen would make that
        // popup its own parent. Going from room 2 to popup 5 and on to popup 7 gives 7 the parent
        // 2, so one step back leads to the room.
        if (v->id != currentViewId) {
          v->parentId = currentViewId;
          // A popup opened from a popup returns to the room underneath.
          if (currentView && currentView->isPopup) v->parentId = currentView->parentId;
        }
        OpenView(v->id, 0);
        break;
      }
      break;
    }
    case T::Deselect: {
      if (!item) return;
      // A copy, so the hint test below does not depend on the item after GoBack has run.
      const std::string itemType = item->type;
      if (currentViewId > 0 && currentView && currentView->isPopup && currentView->inventoryItemId == itemType &&
          currentView->closeOnItemDeselect)
        GoBack();
      // An item that the active hint needs is activated again, although the player has just put it
      // down.
      if (hint && (hint->hintType == Hint::HintType::UseItem || hint->hintType == Hint::HintType::CombineItems) &&
          (itemType == hint->item1 || itemType == hint->item2) && Inventory::instance)
        Inventory::instance->ActivateItem(itemType, true);
      break;
    }
    case T::Combine:
      // Lets a hint to combine two items retire once one of them has left its slot.
      HintEvent(nullptr);
      break;
    case T::Collect:
      break;
  }
}

void Level::StartCutScene(float length, int viewId) {
  // Must come before inCutScene is set, since OpenView refuses to switch while the flag is on.
  OpenView(viewId, 0);
  inCutScene = true;
  EnableBackButton(false);
  EnableHintButton(false);
  // A window over this level closes as the player would close it: the location, the back key and (for
  // the map) the level's components come back as after any close.
  WindowManager* wm = WindowManager::instance;
  if (wm && wm->fromGame && object().activeInHierarchy()) wm->CloseAllWindows();
  world().scheduler().invoke(this, "StopCutScene", length, [this] { StopCutScene(); });
}

void Level::StopCutScene() {
  inCutScene = false;
  EnableBackButton(true);
  EnableHintButton(true);
  if (currentViewId > 0) ShowBackButton(false);
  // The cut scene may have taken the player away from the hinted view. The hint shows again from here,
  // or, when no arrow can lead back to it, is retired so the hint button comes back instead of leaving
  // an active hint that points nowhere.
  if (hint) {
    UpdateHint();
    // hint is tested again because UpdateHint can itself retire it, when the hinted component no
    // longer exists.
    if (hint && !hintTarget_.get() && hint->viewId != currentViewId) DeactivateHint();
  }
  EventManager::FireLevelEvent(EventManager::LevelEventType::EndCutscene, this, currentViewId);
}

void Level::ShowBackButton(bool attractAttention) {
  if (currentViewId >= 0 && ui) ui->ShowBackButton(attractAttention, 2);
}

void Level::HideBackButton() {
  if (ui) ui->HideBackButton();
}

void Level::ActivateBackButton() { EnableBackButton(true); }

void Level::EnableBackButton(bool flag) {
  if (ui) ui->EnableBackButton(flag);
}

void Level::EnableHintButton(bool flag) {
  if (ui) ui->EnableHintButton(flag);
}

void Level::EnableView(int id, bool flag) {
  if (View* v = ViewAt(id)) v->isEnabled = flag;
}

void Level::EnableViewHint(int id, bool flag) {
  if (View* v = ViewAt(id)) v->hintEnabled = flag;
}

void Level::ActivateComponents(bool flag) {
  for (View* v : views)
    if (v) v->ActivateComponents(flag);
}

// Shakes position and rotation together and adds a scale bump, all starting after the same delay.
// The tweens hold the object weakly: once it is gone, the getters give zero and the setters do
// nothing.
void Level::Explode(float time, float scale, float rotation, float position, float delay) {
  if (!shakeAllowed) return;
  eng::Object* root = &object();
  eng::Weak<eng::Object> w(root);
  auto& tweens = world().tweens();
  tweens
      .shake(
          root, [w] { return w ? w->localPosition() : eng::Vec3{}; },
          [w](eng::Vec3 p) {
            if (w) w->setLocalPosition(p);
          },
          time, {position, position, position})
      .setDelay(delay);
  tweens
      .shake(
          root,
          [w] {
            return eng::Vec3{0, 0, w ? w->localRotation() : 0.0f};
          },
          [w](eng::Vec3 r) {
            if (w) w->setLocalRotation(r.z);
          },
          time, {rotation, rotation, rotation})
      .setDelay(delay);
  // Jumps to the given scale at once and eases back to 1 in half the time: a time of 0.4 gives a
  // return of 0.2. The haptic pulse goes with the start of that return.
  auto bump = [this, w, scale, time] {
    if (!w) return;
    w->setLocalScale({scale, scale, scale});
    Utils::ScaleTo(w.get(), {1, 1, 1}, time * 0.5f).onStart([this] { MediumShake(); });
  };
  if (delay <= 0)
    bump();
  else
    world().scheduler().invoke(this, "ExplodeScale", delay, bump);
}

void Level::MediumShake() {
  if (Haptics::enabled) Haptics::TriggerImpactMedium();
}

bool Level::IsPointerOverUIObject() const { return world().input().pointerOverHud(world()); }

// Two lookups: piecesOrder turns the level into a piece position, and unlockedPieces holds the
// flag there. If piecesOrder[3] is 5, level 3 reads unlockedPieces[5]. An index outside either
// list counts as not collected.
bool Level::IsMapPieceCollected() const {
  if (levelId < 0 || levelId >= static_cast<int>(Model::piecesOrder.size())) return false;
  int position = Model::piecesOrder[levelId];
  if (position < 0 || position >= static_cast<int>(Model::unlockedPieces.size())) return false;
  return Model::unlockedPieces[position];
}

void Level::LevelComplete() {
  if (complete_) return;
  // Goes first because DeactivateHint brings the help button back; the hint button is then
  // disabled further down.
  if (hint) DeactivateHint();
  complete_ = true;
  // Saved at once; the level then stays on screen, untouchable, for a moment before the fade.
  if (Game::instance) Game::instance->RecordLevelComplete();
  ActivateComponents(false);
  if (LevelUI* ui = LevelUI::instance) {
    ui->EnableBackButton(false);
    ui->EnableHintButton(false);
    ui->ShowCompleteBanner();
  }
  // Captures nothing and looks up Game::instance again when the pause ends, since the game object
  // may be gone by then.
  world().scheduler().invoke(this, "LevelCompleteExit", COMPLETE_PAUSE, [] {
    if (Game::instance) Game::instance->LevelComplete();
  });
}

void Level::HandleMapEvent(EventManager::MapPieceEventType type, int) {
  // Any map event other than the window closing switches the touch components off.
  ActivateComponents(type == EventManager::MapPieceEventType::WindowClosed);
}

// --- hints, focus and puzzle skipping ---

void Level::ActivateHint(std::shared_ptr<Hint> h) {
  if (!h) return;
  if (hint) {
    eng::log("There already is an active hint! " + hint->ToString());
    return;
  }
  // Stored before any view is opened, because OpenView works on this member through HintEvent and
  // UpdateHint.
  hint = h;
  Inventory* inv = Inventory::instance;
  if ((h->hintType == Hint::HintType::InventoryReaction || h->hintType == Hint::HintType::UseItem) && inv &&
      inv->selectedItem && inv->GetSelectedItemType() == h->item1)
    inv->DeselectItem();
  switch (h->hintType) {
    case Hint::HintType::CombineItems:
      break;
    case Hint::HintType::OpenView: {
      View* target = ViewAt(h->viewId);
      if (inv && target) inv->ActivateItem(target->inventoryItemId, true);
      // The arrow for such a hint points at the way into the view, so the player has to stand in
      // its parent. For view 5 with parent 3, a player in 3 only gets the arrow, while one in 4 is
      // first taken to view 0.
      if (!currentView || !target || currentViewId != target->parentId)
        OpenView(0);
      else
        UpdateHint();
      break;
    }
    default:
      // Other hints go straight to their view. If it is already open, the call just refreshes the
      // arrow.
      OpenView(h->viewId);
      break;
  }
  // Opening a view can already have retired the hint; then the button and the bar stay as they are.
  if (hint != h) return;
  const std::string kind(eng::enumName(h->hintType));
  View* hv = ViewAt(h->viewId);
  if (h->hintType == Hint::HintType::CombineItems || (h->hintType == Hint::HintType::OpenView && hv && hv->isPopup)) {
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::HintUsedName(kind, h->item1, h->item2));
  } else {
    // The component may have been destroyed since the hint was made; the hint's own name then
    // stands in for the object's.
    BaseComponent* c = h->component.get();
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::HintUsedName(kind, c ? c->object().name() : h->name));
  }
  if (ui) ui->HideHelpButton(false);
  if (inv) {
    inv->ActivateItem(h->item1, true);
    inv->ActivateItem(h->item2, true);
  }
}

void Level::DeactivateHint() {
  if (!hint) return;
  eng::log("DeactivateHint");
  // The local pointer keeps the hint alive for its item names, while the member is already empty
  // for any code that the calls below reach.
  std::shared_ptr<Hint> old = std::move(hint);
  hint = nullptr;
  if (Inventory* inv = Inventory::instance) {
    if (!old->item1.empty()) inv->ActivateItem(old->item1, false);
    if (!old->item2.empty()) inv->ActivateItem(old->item2, false);
  }
  hintTarget_.reset();
  if (ui) {
    ui->HideHintArrow();
    ui->ShowHelpButton(false);
  }
}

void Level::UpdateHint() {
  // While a component has the focus, the arrow and hintTarget_ stay as they are.
  if (componentInFocus_) return;
  // May retire the hint and clear the member. A non-null result means the hint is still there,
  // which the use of hint further down relies on.
  eng::Object* location = GetHintLocation(hint);
  hintTarget_.reset(location);
  if (!ui) return;
  if (!location) return ui->HideHintArrow();
  ui->ShowHintArrow(location);
  // A drag or a turn in this view: the hand shows the gesture instead of the still arrows.
  BaseComponent* own =
      hint->viewId == currentViewId && hint->hintType != Hint::HintType::OpenView ? hint->component.get() : nullptr;
  if (!own || !ui->hintArrow) return;
  if (auto* slider = dynamic_cast<Slider*>(own)) {
    const eng::Vec3 at = slider->object().position();
    // The gesture leads to the end farther from the slider. With the ends at 0 and 10, a slider at
    // 2 is shown moving to 10 (8 against 2) and one at 8 moving to 0; a tie goes to endPosition.
    const bool toEnd = (slider->endPosition - at).length() >= (slider->startPosition - at).length();
    const eng::Vec3 from = toEnd ? slider->startPosition : slider->endPosition;
    const eng::Vec3 to = toEnd ? slider->endPosition : slider->startPosition;
    const eng::Canvas* canvas = ui->hintArrow->object().getComponentInParent<eng::Canvas>();
    ui->hintArrow->ShowSlide(Utils::WorldToCanvasPosition(to, canvas) - Utils::WorldToCanvasPosition(from, canvas));
  } else if (auto* rotator = dynamic_cast<Rotator*>(own)) {
    // Only increasing angles turn counter-clockwise; either way or decreasing, the hand shows clockwise.
    ui->hintArrow->ShowTurn(rotator->direction != Rotator::RotatorDirection::Left);
  }
}

eng::Object* Level::GetHintLocation(const std::shared_ptr<Hint>& h) {
  if (!h || h->hintType == Hint::HintType::CombineItems) return nullptr;
  // A hint whose component is gone can no longer be followed, so it is retired. OpenView hints are
  // exempt, as they are located by view id.
  if (h->hintType != Hint::HintType::OpenView && !h->component) {
    DeactivateHint();
    return nullptr;
  }
  BaseComponent* target = nullptr;
  if (h->viewId == currentViewId && h->hintType != Hint::HintType::OpenView) {
    target = h->component.get();
  } else {
    // The way back needs no arrow.
    if (currentView && h->viewId == currentView->parentId) return nullptr;
    if (!currentView) return nullptr;
    // The hinted view may lie several views away, so the search is for an enabled door to the next
    // view on the path, not to the final one.
    int step = GetParentId(h->viewId);
    for (auto& c : currentView->components) {
      auto* t = dynamic_cast<Touchable*>(c.get());
      if (t && t->touchableType == Touchable::TouchableType::OpenView && t->viewId == step && t->isEnabled) {
        target = t;
        break;
      }
    }
  }
  if (!target) return nullptr;
  // A child named "Location" lets the scene place the arrow away from the object's own position.
  if (eng::Object* location = target->object().find("Location")) return location;
  return &target->object();
}

// Climbs the hintParentId links from the given view until it finds the one whose hint parent is
// the view on screen. From view 0, with 7 under 3 and 3 under 0, asking for 7 gives 3, the door to
// point at. A result of 0 means that no path from here was found.
int Level::GetParentId(int id) const {
  // Bounded by the number of views, so a loop in the scene's parent links cannot hang the game.
  for (size_t guard = 0; guard <= views.size(); ++guard) {
    if (id == 0) return 0;
    View* v = ViewAt(id);
    if (!v) return 0;
    if (v->hintParentId == currentViewId) return id;
    id = v->hintParentId;
  }
  return 0;
}

// Checks whether the active hint has been fulfilled, either after a component was used or, with
// null, after a change of view or inventory. The first matching case decides, so a hint that
// follows a duplicate is not also retired in the same call.
void Level::HintEvent(BaseComponent* component) {
  if (!hint) return;
  std::shared_ptr<Hint> h = hint;
  BaseComponent* hc = h->component.get();
  bool retire = false;
  auto* door = dynamic_cast<Touchable*>(hc);
  // A hint to touch a door is also fulfilled when the view behind it has been opened by another
  // way.
  if (h->hintType == Hint::HintType::Touch && door && door->touchableType == Touchable::TouchableType::OpenView &&
      ViewAt(door->viewId) && ViewAt(door->viewId)->wasOpened) {
    retire = true;
  } else if ((h->hintType == Hint::HintType::OpenView && ViewAt(h->viewId) && ViewAt(h->viewId)->wasOpened) ||
             (hc && component == hc)) {
    retire = true;
  } else if (hc && hc->checkForDuplicates) {
    // Follow the player: the same-named copy in the view on screen takes over the hint.
    for (auto& candidate : Hints::availableHints) {
      BaseComponent* cc = candidate ? candidate->component.get() : nullptr;
      if (cc && cc->object().name() == hc->object().name() && candidate->viewId == currentViewId) {
        hint = candidate;
        break;
      }
    }
  } else if (h->hintType == Hint::HintType::CombineItems && Inventory::instance &&
             (Inventory::instance->GetSlotPositionOfType(h->item1) == -1 ||
              Inventory::instance->GetSlotPositionOfType(h->item2) == -1)) {
    // A slot position of -1 is taken to mean that the item is no longer held, so there is nothing
    // left to combine.
    retire = true;
  }
  if (retire) DeactivateHint();
  // Applies to the used component even if the hint was about another one, but only while a hint is
  // active, because of the return at the top.
  if (component && component->disableHintOnTap) component->hintEnabled = false;
}

bool Level::SkipPuzzle() {
  // With a view open, only that view's own unfinished puzzle can be skipped; the level-wide skip
  // is reached only when no view is open. The result tells whether anything was skipped.
  if (currentView) {
    auto* p = dynamic_cast<Puzzle*>(currentView);
    if (p && !p->isComplete) {
      p->SkipPuzzle();
      return true;
    }
    return false;
  }
  if (canSkipLevelPuzzle) {
    SkipLevelPuzzle();
    return true;
  }
  return false;
}

void Level::FocusOnComponent(BaseComponent* component) {
  componentInFocus_.reset(component);
  if (currentView) currentView->FocusOn(component);
}

void Level::Unfocus() {
  if (ui) ui->HideHintArrow();
  // UpdateHint works again from here, but the arrow hidden above returns only with its next call.
  componentInFocus_.reset();
  if (currentView) currentView->FocusOn(nullptr);
}

}  // namespace mw
