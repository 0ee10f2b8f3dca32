/*
 * Runs the parts of the hospital ward that need state. Each view passes an event to its View base
 * first and then reacts to it: inventory selection decides which bed target lies in front and
 * whether the mirror can be wiped, while component events drive the nurse, the coconut and the
 * calendar. Delayed steps go through the world's scheduler under a name, so that closing the
 * nurse's view or the alarm can cancel them. The mirror's mist is an image whose alpha is worn
 * away by each wipe and handed to the sprite again.
 */
#include "game/levels/level04/ward_views.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/smooth_damp.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/scene/character.h"
#include "game/scene/level.h"
#include "game/scene/motion_input.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;
using IE = EventManager::InventoryEventType;

namespace {
// Changes only the depth and keeps x and y. A null object is accepted, because a weak handle gives
// null once its target is gone.
void SetLocalZ(eng::Object* o, float z) {
  if (!o) return;
  eng::Vec3 p = o->localPosition();
  o->setLocalPosition({p.x, p.y, z});
}
}  // namespace

// ------------------------------------------------------------------------------------------------- bed

void BedsView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("soundTarget", &BedsView::soundTarget).field("ropeTarget", &BedsView::ropeTarget);
}

// The scene fills the raw pointers. They are moved into weak handles here and cleared, so later
// code can reach the targets only through handles that notice a destroyed object. The sound target
// starts in front.
void BedsView::Init() {
  View::Init();
  rope_ = eng::Weak<eng::Object>(ropeTarget);
  sound_ = eng::Weak<eng::Object>(soundTarget);
  ropeTarget = soundTarget = nullptr;
  BringForward(false);
}

void BedsView::BringForward(bool rope) {
  // Both lie over the sling stand: the rope's target takes the tap only while the rope is chosen.
  SetLocalZ(rope_.get(), rope ? FRONT_Z : 0);
  // The two depths are always swapped as a pair: with the rope chosen, the rope's target is at -3
  // and the sound's at 0, otherwise the other way round.
  SetLocalZ(sound_.get(), rope ? 0 : FRONT_Z);
}

// Until the first cover is off, the depths stay as Init left them. After that, any inventory event
// other than selecting the rope puts the sound target back in front, so deselecting needs no case
// of its own.
void BedsView::HandleInventoryEvent(IE type, InventoryItem* item) {
  View::HandleInventoryEvent(type, item);
  if (!cover1Removed_) return;
  BringForward(type == IE::Select && item && item->type == ROPE_ITEM);
}

void BedsView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (component && evt == CE::Action && component->componentId == COVER1) cover1Removed_ = true;
}

// ------------------------------------------------------------------------------------------------- nurse

void NurseView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("nurse", &NurseView::nurse)
      .field("syringeBlock", &NurseView::syringeBlock)
      .field("nurseHand1", &NurseView::nurseHand1)
      .field("nurseHand2", &NurseView::nurseHand2)
      .field("nurseExpression1", &NurseView::nurseExpression1)
      .field("nurseExpression2", &NurseView::nurseExpression2);
}

// A reaction in progress is not restarted by further touches, and after the alarm nothing here
// starts one. The nurse reacts to any event of her component, the syringe only to Action.
void NurseView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || reacting_ || alarmed_) return;
  if (component->componentId == NURSE_CHARACTER)
    React(false);
  else if (component->componentId == SYRINGE && evt == CE::Action)
    React(true);
}

// Switches the nurse and the syringe blocker together, so that neither takes touches while she is
// cross.
void NurseView::EnableNurse(bool flag) {
  if (nurse) nurse->Enable(flag);
  if (syringeBlock) syringeBlock->Enable(flag);
}

// Starts the cross phase, which ends in two timed steps: CalmDown after NURSE_DELAY, then the
// "Calm" callback once the faces have faded back. handRaised_ records whether the hands were
// swapped too, so that CalmDown restores only what was changed.
void NurseView::React(bool syringeTouched) {
  reacting_ = true;
  handRaised_ = syringeTouched;
  EnableNurse(false);
  Utils::FadeTo(nurseExpression1, 0, EXPRESSION_FADE);
  Utils::FadeTo(nurseExpression2, 1, EXPRESSION_FADE);
  if (syringeTouched) {
    if (nurse) {
      nurse->SetState(1);
      nurse->Say();
    }
    Utils::FadeTo(nurseHand1, 0, EXPRESSION_FADE);
    Utils::FadeTo(nurseHand2, 1, EXPRESSION_FADE);
  }
  world().scheduler().invoke(this, "CalmDown", NURSE_DELAY, [this] { CalmDown(EXPRESSION_FADE); });
}

// Fades the calm face back in, and the hands if they were swapped. The flags are reset only after
// the fade, so reacting_ keeps new touches out until the pictures are back in place.
void NurseView::CalmDown(float fade) {
  Utils::FadeTo(nurseExpression1, 1, fade);
  Utils::FadeTo(nurseExpression2, 0, fade);
  if (handRaised_) {
    Utils::FadeTo(nurseHand1, 1, fade);
    Utils::FadeTo(nurseHand2, 0, fade);
  }
  world().scheduler().invoke(this, "Calm", fade, [this] {
    reacting_ = false;
    handRaised_ = false;
    if (nurse) nurse->SetState(0);
    // The alarm may have come in the meantime, and then she must stay disabled.
    if (!alarmed_) EnableNurse(true);
  });
}

void NurseView::Close() {
  View::Close();
  if (!reacting_) return;
  world().scheduler().cancel(this, "CalmDown");
  world().scheduler().cancel(this, "Calm");
  CalmDown(0.01f);
}

bool NurseView::onMessage(std::string_view message) {
  if (message != ALARM) return View::onMessage(message);
  // She has run off to the bed: the desk is free and she no longer answers.
  alarmed_ = true;
  // Both timers go first, because a late "Calm" would still reset her state after she has left.
  // The blocker is killed for good and its pointer cleared, so EnableNurse can no longer reach it.
  world().scheduler().cancel(this, "CalmDown");
  world().scheduler().cancel(this, "Calm");
  reacting_ = false;
  if (nurse) nurse->Enable(false);
  if (syringeBlock) syringeBlock->Kill(true, false);
  syringeBlock = nullptr;
  return true;
}

// ------------------------------------------------------------------------------------------------- coconut

void CoconutView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("syringe", &CoconutView::syringe)
      .field("liquid", &CoconutView::liquid)
      .field("syringeFill", &CoconutView::syringeFill)
      .field("syringePush", &CoconutView::syringePush)
      .field("minLiquidLevel", &CoconutView::minLiquidLevel)
      .field("maxLiquidLevel", &CoconutView::maxLiquidLevel);
}

// Runs opposite to the plunger: progress 0 gives the highest level and 1 the lowest. With the
// default levels, progress 0.5 gives 0.57 + 0.5 * 0.44 = 0.79. Progress outside 0 to 1 is clamped.
float CoconutView::LiquidLevel(float plungerProgress) const {
  return minLiquidLevel + std::clamp(1 - plungerProgress, 0.0f, 1.0f) * (maxLiquidLevel - minLiquidLevel);
}

// Reads the plunger each frame, so the milk falls in the coconut by the same share as it rises in
// the barrel. It stops once the syringe has been collected.
void CoconutView::update() {
  if (!syringePush || emptied_) return;
  float progress = syringePush->progress;
  if (liquid) {
    eng::Vec3 p = liquid->localPosition();
    liquid->setLocalPosition({p.x, LiquidLevel(progress), p.z});
  }
  if (syringeFill) {
    eng::Vec3 s = syringeFill->localScale();
    syringeFill->setLocalScale({s.x, std::clamp(progress, 0.0f, 1.0f), s.z});
  }
}

// Only a snap at the far end counts as full. filled_ is set at once, so a second snap during the
// collect delay cannot give a second syringe.
void CoconutView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (filled_ || !component || component != syringePush || evt != CE::Snap || component->progress < 1) return;
  filled_ = true;
  syringePush->Enable(false);
  world().scheduler().invoke(this, "CollectSyringe", COLLECT_DELAY, [this] { CollectSyringe(); });
}

void CoconutView::CollectSyringe() {
  emptied_ = true;
  Enable(false);
  // The canvas position is taken before the syringe is hidden, so the collected item starts from
  // where the player saw it. The event goes out last, when the item has already been handed to the
  // inventory.
  eng::Vec2 from = syringe ? Utils::WorldToCanvasPosition(syringe->position()) : eng::Vec2{};
  Utils::Show(syringe, false);
  if (Inventory::instance) Inventory::instance->CollectItem(FULL_SYRINGE, from);
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL4_COCONUT_EMPTIED, this);
}

// ------------------------------------------------------------------------------------------------- calendar

void CalendarView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("calendarSlider", &CalendarView::calendarSlider).field("map", &CalendarView::map);
}

// Keeps both parts by weak handle, as either may be destroyed while the view lives on. If the map
// piece was collected earlier, the hints for the view and the sheet are switched off.
void CalendarView::Init() {
  View::Init();
  map_ = map;
  sheet_ = calendarSlider;
  map = calendarSlider = nullptr;
  if (Level::instance && Level::instance->IsMapPieceCollected()) {
    EnableHint(false);
    if (BaseComponent* sheet = sheet_.get()) sheet->hasHint = false;
  }
}

// Makes the view it was opened from its parent, replacing whatever parentId held after the base
// call.
void CalendarView::Open(int source) {
  View::Open(source);
  parentId = source;
}

// The piece becomes active only when the sheet has snapped at its far end. A piece already
// collected is left alone, and without a level it counts as not collected.
void CalendarView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || component != sheet_.get() || evt != CE::Snap || component->progress < 1) return;
  BaseComponent* piece = map_.get();
  if (piece && !(Level::instance && Level::instance->IsMapPieceCollected())) piece->Enable(true);
}

// ------------------------------------------------------------------------------------------------- mirror

void MaskCamera::describe(eng::Fields& f) {
  f.field("brush", &MaskCamera::brush)
      .field("targetPosition", &MaskCamera::targetPosition)
      .field("brushOffset", &MaskCamera::brushOffset)
      .field("holePosOffset", &MaskCamera::holePosOffset)
      .field("size", &MaskCamera::size)
      .field("eraserRadius", &MaskCamera::eraserRadius)
      .field("mistColor", &MaskCamera::mistColor);
}

// Half the size in scene units is size / 200. With the default 435 by 633 texels and the centre at
// 0, 0, the area starts at -2.175, -3.165 and measures 4.35 by 6.33.
eng::Rect MaskCamera::WorldRect() const {
  eng::Vec3 c = object().localPosition();
  return {c.x - size.x / 200, c.y - size.y / 200, size.x / 100, size.y / 100};
}

// Only the brush's target is set here; update() glides the brush there. Switching off also ends a
// stroke in progress, so a finger still down does not go on wiping when the cloth is chosen again.
void MaskCamera::Enable(bool flag) {
  isEnabled = flag;
  targetPosition = flag ? eng::Vec3{0, 0, 0} : BRUSH_AWAY;
  if (!flag) dragging = false;
}

// The image takes its dimensions from size, so size must be final by now. firstFrame_ makes the
// following Upload fill it with mist.
void MaskCamera::start() {
  sprite_ = object().getComponent<eng::Sprite>();
  mist_ = std::make_shared<eng::Image>(static_cast<int>(size.x), static_cast<int>(size.y));
  firstFrame_ = true;
  if (brush) brush->setLocalPosition(BRUSH_AWAY);
  Upload();
}

void MaskCamera::Upload() {
  if (!mist_) return;
  if (firstFrame_) {
    // A mist thick enough to hide the writing, a little thicker towards the bottom where the steam settles.
    for (int y = 0; y < mist_->height; ++y) {
      // Runs from 0 in the top row to 1 in the bottom row; the max keeps a one-row image from
      // dividing by zero. With the default alpha of 0.98, the stored value goes from 232 at the
      // top to 249 at the bottom.
      float t = static_cast<float>(y) / static_cast<float>(std::max(1, mist_->height - 1));
      auto a = static_cast<std::uint8_t>(std::clamp(mistColor.a * (0.93f + 0.07f * t), 0.0f, 1.0f) * 255);
      std::uint8_t* row = mist_->row(y);
      for (int x = 0; x < mist_->width; ++x) {
        row[x * 4 + 0] = static_cast<std::uint8_t>(mistColor.r * 255);
        row[x * 4 + 1] = static_cast<std::uint8_t>(mistColor.g * 255);
        row[x * 4 + 2] = static_cast<std::uint8_t>(mistColor.b * 255);
        row[x * 4 + 3] = a;
      }
    }
    firstFrame_ = false;
  }
  if (sprite_) sprite_->setImage(mist_, {size.x / 100, size.y / 100});
}

// The brush and the hole have separate offsets from the finger. The brush's target is clamped and
// moves even when the hole would miss the mist, in which case nothing is cut. With default values
// and the mist centred at 0, 0, a finger at 0, 0 cuts at texel 217.5, 316.5.
bool MaskCamera::WipeAt(eng::Vec3 p) {
  targetPosition = {std::clamp(p.x + brushOffset.x, -2.0f, 5.0f), std::clamp(p.y + brushOffset.y, -3.0f, 3.0f), 0};
  eng::Vec2 q{p.x + holePosOffset.x, p.y + holePosOffset.y};
  eng::Rect r = WorldRect();
  if (!r.contains(q)) return false;
  Stamp({(q.x - r.x) * size.x / r.w, (q.y - r.y) * size.y / r.h});
  return true;
}

void MaskCamera::Stamp(eng::Vec2 texel) {
  if (!mist_) return;
  // Texel y counts up from the bottom of the mist; the image's rows run down from its top.
  float cx = texel.x, cy = static_cast<float>(mist_->height) - texel.y;
  // Only the square around the circle is visited, and rows and columns outside the image are
  // skipped, so a wipe at the edge is simply cut off.
  int r = static_cast<int>(std::ceil(eraserRadius));
  for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y) {
    if (y < 0 || y >= mist_->height) continue;
    std::uint8_t* row = mist_->row(y);
    for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
      if (x < 0 || x >= mist_->width) continue;
      float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) / eraserRadius;
      if (d >= 1) continue;
      // Full strength in the middle, a soft edge over the outer third.
      float keep = std::clamp((d - 0.66f) / 0.34f, 0.0f, 1.0f);
      // Alpha is multiplied, so it can only fall, and repeated strokes wear the soft edge down
      // further. At 0.83 of the radius about half of it stays; within 0.66 it drops to 0.
      row[x * 4 + 3] = static_cast<std::uint8_t>(std::min<float>(row[x * 4 + 3], row[x * 4 + 3] * keep));
    }
  }
  ++numHoles;
  Upload();
}

float MaskCamera::MistAt(eng::Vec2 p) const {
  if (!mist_) return 0;
  eng::Rect r = WorldRect();
  if (!r.contains(p)) return 0;
  int x = std::clamp(static_cast<int>((p.x - r.x) * size.x / r.w), 0, mist_->width - 1);
  int y = std::clamp(mist_->height - 1 - static_cast<int>((p.y - r.y) * size.y / r.h), 0, mist_->height - 1);
  return static_cast<float>(mist_->pixel(x, y).a) / 255.0f;
}

// A stroke starts only with the cloth chosen and the pointer off the HUD, so a tap on the HUD does
// not wipe the mist behind it.
void MaskCamera::onTouchDown() {
  if (!isEnabled || LevelPointerOverHud(world())) return;
  dragging = true;
}

void MaskCamera::onTouchUp() { dragging = false; }

void MaskCamera::update() {
  if (dragging && isEnabled) {
    eng::Vec3 finger = FingerWorld(world(), 10);
    // WipeAt works in the view's space, so the parent's position is taken off the finger's world
    // position.
    eng::Vec3 origin = object().parent() ? object().parent()->position() : eng::Vec3{};
    WipeAt({finger.x - origin.x, finger.y - origin.y, 0});
  }
  if (brush) {
    // This runs even while wiping is off, which is how the brush glides away after Enable(false).
    // Its own depth is kept.
    eng::Vec3 at = eng::smoothDamp(brush->localPosition(), targetPosition, brushVelocity_, BRUSH_SMOOTH,
                                   eng::kNoSpeedLimit, world().deltaTime());
    brush->setLocalPosition({at.x, at.y, brush->localPosition().z});
  }
}

void MirrorView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("maskCamera", &MirrorView::maskCamera);
}

// Wiping is allowed only from the moment the cloth is selected; any other inventory event ends it.
void MirrorView::HandleInventoryEvent(IE type, InventoryItem* item) {
  View::HandleInventoryEvent(type, item);
  if (maskCamera) maskCamera->Enable(type == IE::Select && item && item->type == CLOTH);
}

// The cloth is put down on leaving, and the mask is then switched off directly, without relying on
// an inventory event to do it.
void MirrorView::Close() {
  View::Close();
  if (Inventory::instance && Inventory::instance->GetSelectedItemType() == CLOTH) Inventory::instance->DeselectItem();
  if (maskCamera) maskCamera->Enable(false);
}

}  // namespace mw
