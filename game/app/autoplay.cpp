#include "game/app/autoplay.h"

#include "engine/app/engine.h"
#include "engine/app/script.h"
#include "engine/core/log.h"
#include "engine/hud/graphics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/app/game.h"
#include "game/app/main_root.h"
#include "game/hints/hints_window.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/scene/drag_object.h"
#include "game/scene/draggable.h"
#include "game/scene/info_box.h"
#include "game/scene/level.h"
#include "game/scene/level_ui.h"
#include "game/scene/line.h"
#include "game/scene/puzzle.h"
#include "game/scene/rotator.h"
#include "game/scene/slider.h"
#include "game/scene/text_box.h"
#include "game/scene/view.h"
#include "game/ui/custom_button.h"
#include "game/ui/window_manager.h"

namespace mw {
namespace {
// Frames to let animations, flights and fades run between two actions.
constexpr int kSettleFrames = 24;
// Actions in a row that change nothing before the autoplay gives up.
constexpr int kMaxFruitless = 40;
// Frames without anything to act on (no level, a cut scene that never ends) before giving up.
constexpr int kMaxIdleFrames = 60 * 60;

eng::Vec2 screenOf(const eng::Engine& e, eng::Vec3 world) {
  const eng::Camera* cam = eng::Camera::main(const_cast<eng::Engine&>(e).world());
  return cam ? cam->worldToScreen(world) : eng::Vec2{};
}

bool usable(const eng::HudButton* b) { return b && b->isLive() && b->interactable; }
}  // namespace

void Autoplay::tap(eng::Vec2 p) {
  eng::Input& in = engine_.world().input();
  in.pointerMove(p);
  in.pointerDown(p);
  tapRelease_ = true;
  tapAt_ = p;
  pendingFrames_ = 1;
}

bool Autoplay::tapObject(const eng::Object* o) {
  if (!o || !o->activeInHierarchy()) return false;
  auto p = eng::ScriptRunner::screenPointOf(engine_, *o);
  if (!p) return false;
  tap(*p);
  return true;
}

void Autoplay::drag(eng::Vec2 from, eng::Vec2 to, float seconds) {
  eng::Input& in = engine_.world().input();
  in.pointerMove(from);
  in.pointerDown(from);
  dragFrom_ = from;
  dragTo_ = to;
  dragFrame_ = 0;
  dragLength_ = std::max(2, static_cast<int>(seconds * 60));
  dragging_ = true;
}

bool Autoplay::dragControl(eng::Object& target) {
  eng::Vec2 at = screenOf(engine_, target.position());
  if (auto* s = target.getComponent<Slider>()) {
    // Towards the end it has not reached.
    eng::Vec3 end = s->progress < 0.5f ? s->endPosition : s->startPosition;
    drag(at, screenOf(engine_, end), 0.6f);
    lastAction_ = "drag slider " + target.name();
    return true;
  }
  if (auto* r = target.getComponent<Rotator>()) {
    // A quarter turn towards the far limit, around the dial's centre.
    float towardsMax = (r->maxAngle - r->currentAngle) >= (r->currentAngle - r->minAngle) ? 1.0f : -1.0f;
    if (r->direction == Rotator::RotatorDirection::Left) towardsMax = 1;
    if (r->direction == Rotator::RotatorDirection::Right) towardsMax = -1;
    float radius = engine_.world().screenHeight() * 0.08f;
    eng::Vec2 c = at;
    eng::Vec2 start = c + eng::Vec2{radius, 0};
    // Screen y points down: a counter-clockwise (angle-raising) turn goes through negative screen y.
    eng::Vec2 end = c + eng::Vec2{0, -radius * towardsMax};
    drag(start, end, 0.5f);
    lastAction_ = "turn rotator " + target.name();
    return true;
  }
  if (auto* d = target.getComponent<DragObject>()) {
    eng::Vec3 best = target.position();
    float far = -1;
    for (auto& w : d->Lines())
      if (Line* l = w.get())
        for (eng::Object* p : {l->p0.get(), l->p1.get()})
          if (p && eng::Vec3::distance(p->position(), target.position()) > far) {
            far = eng::Vec3::distance(p->position(), target.position());
            best = p->position();
          }
    drag(at, screenOf(engine_, best), 0.6f);
    lastAction_ = "drag along rails " + target.name();
    return true;
  }
  if (auto* d = target.getComponent<Draggable>()) {
    eng::Vec3 p = target.localPosition();
    bool horizontal = (d->maxX - d->minX) >= (d->maxY - d->minY);
    eng::Vec3 to = p;
    if (horizontal)
      to.x = (p.x - d->minX) < (d->maxX - p.x) ? d->maxX : d->minX;
    else
      to.y = (p.y - d->minY) < (d->maxY - p.y) ? d->maxY : d->minY;
    eng::Vec3 worldTo = target.parent() ? eng::Vec3(target.parent()->transformPoint(to.xy())) : to;
    drag(at, screenOf(engine_, worldTo), 0.6f);
    lastAction_ = "drag " + target.name();
    return true;
  }
  return false;
}

bool Autoplay::followHint() {
  Level* level = Level::instance;
  std::shared_ptr<Hint> h = level->hint;
  Inventory* inv = Inventory::instance;
  auto tapItem = [&](const std::string& id) {
    InventoryItem* item = inv ? inv->GetItemOfType(id) : nullptr;
    if (!item) return false;
    lastAction_ = "select item " + id;
    return tapObject(&item->object());
  };
  std::string selected = inv ? inv->GetSelectedItemType() : "none";
  switch (h->hintType) {
    case Hint::HintType::CombineItems:
      return selected != h->item1 ? tapItem(h->item1) : tapItem(h->item2);
    case Hint::HintType::UseItem:
    case Hint::HintType::InventoryReaction:
      if (selected != h->item1 && level->currentViewId == h->viewId) return tapItem(h->item1);
      break;
    case Hint::HintType::OpenView:
      if (!h->item1.empty() && selected != h->item1) return tapItem(h->item1);
      break;
    case Hint::HintType::Touch:
      break;
  }
  eng::Object* target = level->HintArrowTarget();
  // A cut scene can have moved the player off the way to the hint (no arrow, its thing in another
  // view): the way on is back out of this view, as a player would go.
  LevelUI* ui = LevelUI::instance;
  if (!target && h->component && h->viewId != level->currentViewId && level->currentViewId != 0 && ui &&
      ui->backButton && ui->backButton->activeInHierarchy() && usable(ui->backBtn)) {
    lastAction_ = "go back towards the hint";
    return tapObject(ui->backButton);
  }
  if (!target && h->component) target = &h->component->object();
  if (!target) return false;
  // A moving control is moved, not tapped; a door or close-up on the way is tapped.
  if (h->hintType == Hint::HintType::Touch && h->component && &h->component->object() == target && dragControl(*target))
    return true;
  // The arrow may point at a "Location" child: tap the component's own area when it is the target.
  lastAction_ = "tap " + target->path();
  return tapObject(target);
}

std::string Autoplay::progressSignature() const {
  std::string s;
  Level* level = Level::instance;
  if (!level) return s;
  s += std::to_string(level->currentViewId) + "|";
  if (Inventory::instance)
    for (InventoryItem* item : Inventory::instance->items)
      if (item) s += item->type + ",";
  s += "|";
  for (View* v : level->views) {
    if (!v) continue;
    s += v->isEnabled ? "e" : "d";
    s += v->wasOpened ? "o" : "-";
    if (auto* p = dynamic_cast<Puzzle*>(v)) s += p->isComplete ? "C" : "c";
    for (auto& w : v->components)
      if (BaseComponent* c = w.get())
        s += std::to_string(c->isEnabled) + std::to_string(c->object().activeInHierarchy()) +
             std::to_string(static_cast<int>(c->progress * 4));
  }
  return s;
}

bool Autoplay::act() {
  Main* main = Main::instance;
  WindowManager* wm = WindowManager::instance;
  Level* level = Level::instance;
  if (!main || main->busy || (wm && wm->busy) || !level || level->inCutScene) return false;

  if (wm && wm->isOpen) {
    if (wm->currentWindowType == WindowType::HINTS && HintsWindow::instance) {
      HintsWindow* hw = HintsWindow::instance;
      if (hw->skipButton && usable(hw->skipButton->Button())) {
        lastAction_ = "skip puzzle";
        return tapObject(&hw->skipButton->Button()->object());
      }
      if (hw->hintButton && usable(hw->hintButton->Button())) {
        lastAction_ = "show hint";
        return tapObject(&hw->hintButton->Button()->object());
      }
    }
    if (wm->currentWindow && usable(wm->currentWindow->backButton)) {
      lastAction_ = "close window";
      return tapObject(&wm->currentWindow->backButton->object());
    }
    return false;
  }
  LevelUI* ui = LevelUI::instance;
  if (InfoBox* box = ui ? ui->infoBox : nullptr; box && box->shown && box->button && box->button->activeInHierarchy() &&
                                                 box->tapEnabled() && box->shows() != readBox_) {
    // A tap completes a text still typing; the next one closes it. A box that stays after it has been
    // read waits for something else (the tutorial's back-button step does), so it is tapped only once.
    lastAction_ = box->writing() ? "complete story text" : "dismiss story text";
    if (!box->writing()) readBox_ = box->shows();
    return tapObject(box->button);
  }
  if (ui && ui->textBox && ui->textBox->shown && usable(ui->textBox->button)) {
    lastAction_ = "dismiss message";
    return tapObject(&ui->textBox->button->object());
  }
  if (level->hint) return followHint();
  if (followGuidance()) return true;
  if (ui && ui->helpButton && ui->helpButton->activeInHierarchy()) {
    auto* b = ui->helpButton->getComponent<eng::HudButton>();
    if (b && b->interactable) {
      lastAction_ = "ask for a hint";
      return tapObject(ui->helpButton);
    }
  }
  // No hints to ask for and nothing pointed at: the way on is back out of this view.
  if (ui && ui->backButton && ui->backButton->activeInHierarchy() && usable(ui->backBtn)) {
    lastAction_ = "go back";
    return tapObject(ui->backButton);
  }
  return false;
}

bool Autoplay::followGuidance() {
  // The level's own guidance, as the tutorial gives it: an item in the bar to take up, then the component
  // in focus to act on (with the taken item, when there is one).
  if (Inventory* inv = Inventory::instance;
      inv && !inv->itemOnFocus.empty() && inv->GetSelectedItemType() != inv->itemOnFocus) {
    if (InventoryItem* item = inv->GetItemOfType(inv->itemOnFocus)) {
      lastAction_ = "take item in focus " + inv->itemOnFocus;
      return tapObject(&item->object());
    }
  }
  BaseComponent* c = Level::instance ? Level::instance->ComponentInFocus() : nullptr;
  if (!c || !c->object().activeInHierarchy()) return false;
  if (dragControl(c->object())) return true;
  lastAction_ = "tap in focus " + c->object().path();
  return tapObject(&c->object());
}

std::optional<int> Autoplay::beforeFrame() {
  eng::Input& in = engine_.world().input();
  if (tapRelease_) {
    if (pendingFrames_-- > 0) return std::nullopt;
    in.pointerUp(tapAt_);
    tapRelease_ = false;
    cooldown_ = kSettleFrames;
    return std::nullopt;
  }
  if (dragging_) {
    ++dragFrame_;
    eng::Vec2 p = eng::lerp(dragFrom_, dragTo_, std::min(1.0f, static_cast<float>(dragFrame_) / dragLength_));
    in.pointerMove(p);
    if (dragFrame_ >= dragLength_) {
      in.pointerUp(p);
      dragging_ = false;
      cooldown_ = kSettleFrames;
    }
    return std::nullopt;
  }
  if (Game::levelDone || (Level::instance && Level::instance->IsComplete())) {
    // A few frames more so the completion's own steps (saving, analytics) run.
    if (doneFrames_ < 0) {
      doneFrames_ = 30;
      eng::log("autoplay: level complete after " + std::to_string(actions_) + " actions");
    }
    return --doneFrames_ <= 0 ? std::optional<int>(0) : std::nullopt;
  }
  if (cooldown_ > 0) {
    --cooldown_;
    return std::nullopt;
  }
  if (!act()) {
    if (++idleFrames_ > kMaxIdleFrames) {
      eng::log("autoplay: nothing to act on for a minute (last action: " + lastAction_ + ")");
      return 1;
    }
    return std::nullopt;
  }
  idleFrames_ = 0;
  ++actions_;
  eng::log("autoplay: " + lastAction_);
  std::string sig = progressSignature();
  sameSignature_ = sig == lastSignature_ ? sameSignature_ + 1 : 0;
  lastSignature_ = sig;
  if (sameSignature_ >= kMaxFruitless) {
    eng::log("autoplay: no progress after " + std::to_string(kMaxFruitless) + " actions (last action: " + lastAction_ +
             ")");
    return 1;
  }
  return std::nullopt;
}

}  // namespace mw
