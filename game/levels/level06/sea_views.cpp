/*
 * Drives the sea level's views and the news they pass to each other. LightFishView sends the state
 * of its three stones after each move, and the views with stone pictures shift theirs to match
 * through MovedStones. WhaleView announces each visit to the mouth, which ThroneView remembers so
 * as to show it open on return. The collected fish renews a hint in ThroneView and arms WhaleView,
 * whose next Open spends it and switches the light on. The sea floor and mermaid views take the
 * song message separately, each with its own playingMusic.
 */
#include "game/levels/level06/sea_views.h"

#include <memory>

#include "engine/core/random.h"
#include "engine/hud/graphics.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/levels/level06/flashlight.h"
#include "game/levels/level06/level6.h"
#include "game/scene/break_animation.h"
#include "game/scene/character.h"
#include "game/scene/level.h"
#include "game/scene/scene_ref.h"
#include "game/scene/slider.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;
using IE = EventManager::InventoryEventType;
using VE = EventManager::ViewEventType;

// Picture 0 shows stone number first. positions is indexed by picture, not by stone, and needs an
// entry for each picture. A false flag leaves its picture where it is; nothing is moved back.
void MovedStones::Place(const std::vector<eng::Weak<eng::Object>>& pictures, const eng::Vec2* positions,
                        const Value& flags, int first) {
  const Value::List& moved = flags.AsList();
  for (size_t i = 0; i < pictures.size(); ++i) {
    size_t stone = i + static_cast<size_t>(first);
    if (stone >= moved.size() || !moved[stone].AsBool()) continue;
    if (eng::Object* p = pictures[i].get()) Utils::SetLocalXY(p, positions[i]);
  }
}

// May be called while the arm already swings: the old endless tween is killed and the angle reset
// to 0, so the swing stays between 0 and 9 instead of starting from wherever the arm was.
void Strum(eng::Object* arm) {
  if (!arm) return;
  arm->world().tweens().killTarget(arm);
  arm->setLocalRotation(0);
  Utils::RotateLocal(arm, 9, 0.45f).setEase(eng::Ease::InOutSine).setLoops(-1, eng::LoopType::Yoyo);
}

// ------------------------------------------------------------------------------------------ sea floor

void UnderwaterView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("stones", &UnderwaterView::stones)
      .field("yellowFish", &UnderwaterView::yellowFish)
      .field("rightArm", &UnderwaterView::rightArm);
}

void UnderwaterView::Init() {
  View::Init();
  SwimFish();
}

// Makes one crossing; its completion flips the direction and calls this again, so the fish keeps
// swimming while its object lives. The x scale is forced to 1 or -1 to face the way it swims,
// which overrides a scene scale of another size.
void UnderwaterView::SwimFish() {
  eng::Object* fish = yellowFish.get();
  if (!fish) return;
  eng::Vec3 p = fish->localPosition();
  fish->setLocalPosition({p.x, eng::random().range(FISH_MIN_Y, FISH_MAX_Y), p.z});
  eng::Vec3 s = fish->localScale();
  fish->setLocalScale({fishDirection ? 1.0f : -1.0f, s.y, s.z});
  float delay = eng::random().range(FISH_MIN_DELAY, FISH_MAX_DELAY);
  Utils::MoveLocalX(fish, fishDirection ? FISH_RIGHT_X : FISH_LEFT_X, FISH_SWIM_TIME)
      .setEase(eng::Ease::Linear)
      .setDelay(delay)
      .onComplete([this] {
        fishDirection = !fishDirection;
        SwimFish();
      });
}

void UnderwaterView::Open(int source) {
  View::Open(source);
  // The song goes on once begun, so each opening restarts the arm from rest.
  if (playingMusic) Strum(rightArm.get());
}

void UnderwaterView::HandleViewEvent(VE type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL6_UPDATE_STONES) MovedStones::Place(stones, STONE_POSITIONS.data(), data);
}

bool UnderwaterView::onMessage(std::string_view message) {
  if (message != SING) return false;
  playingMusic = true;
  Strum(rightArm.get());
  return true;
}

// -------------------------------------------------------------------------------------------- mermaid

void MermaidView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("stones", &MermaidView::stones)
      .required("stringsTarget", &MermaidView::stringsTarget)
      .required("mermaid", &MermaidView::mermaid)
      .field("rightArm", &MermaidView::rightArm)
      .field("vaseAnim", &MermaidView::vaseAnim);
}

void MermaidView::Open(int source) {
  View::Open(source);
  if (playingMusic) Strum(rightArm.get());
}

// Any event other than selecting the strings counts as not holding them, so the singer comes back
// in front without a separate deselect case.
void MermaidView::HandleInventoryEvent(IE type, InventoryItem* item) {
  View::HandleInventoryEvent(type, item);
  // The mermaid takes taps (she talks) unless the strings are in hand, when the harp does.
  bool strings = type == IE::Select && item && item->type == STRINGS;
  auto depth = [](eng::Object* o, float z) {
    if (!o) return;
    eng::Vec3 p = o->localPosition();
    o->setLocalPosition({p.x, p.y, z});
  };
  eng::Object* target = stringsTarget.get();
  Character* singer = mermaid.get();
  // With the target gone the singer has nothing to trade places with and rests at depth 0.
  if (!target) {
    if (singer) depth(&singer->object(), 0);
    return;
  }
  depth(target, strings ? FRONT_Z : 0);
  if (singer) depth(&singer->object(), strings ? 0 : FRONT_Z);
}

void MermaidView::HandleViewEvent(VE type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL6_UPDATE_STONES) MovedStones::Place(stones, STONE_POSITIONS.data(), data, 1);
}

bool MermaidView::onMessage(std::string_view message) {
  if (message == SING) {
    playingMusic = true;
    if (Character* singer = Live(mermaid, *this, "mermaid")) singer->SetState(1);
    Strum(rightArm.get());
    return true;
  }
  if (message == BREAK_VASE) {
    if (BreakAnimation* anim = Live(vaseAnim, *this, "vaseAnim")) anim->Play();
    return true;
  }
  return false;
}

// ------------------------------------------------------------------------------------- throne and whale

void ThroneView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("stones", &ThroneView::stones)
      .required("whaleTouch", &ThroneView::whaleTouch)
      .required("whaleMouth1", &ThroneView::whaleMouth1)
      .required("whaleMouth2", &ThroneView::whaleMouth2)
      .required("whaleInteractable", &ThroneView::whaleInteractable);
}

void ThroneView::Init() {
  View::Init();
  SetMouth(false, 0);
}

// The touch areas swap at once, even while the pictures still fade: whaleTouch answers while the
// mouth is shut, whaleInteractable while it is open. A change without a fade first kills running
// tweens, which would otherwise overwrite the alpha set here.
void ThroneView::SetMouth(bool open, float fade) {
  mouthOpen_ = open;
  eng::Object* closed = whaleMouth1.get();
  eng::Object* opened = whaleMouth2.get();
  if (fade > 0) {
    if (closed) Utils::FadeShown(closed, open ? 0.0f : 1.0f, fade);
    if (opened) Utils::FadeShown(opened, open ? 1.0f : 0.0f, fade);
  } else {
    if (closed) {
      world().tweens().killTarget(closed);
      Utils::SetAlpha(*closed, open ? 0.0f : 1.0f);
    }
    if (opened) {
      world().tweens().killTarget(opened);
      opened->setActive(true);
      Utils::SetAlpha(*opened, open ? 1.0f : 0.0f);
    }
  }
  if (BaseComponent* touch = whaleTouch.get()) touch->Enable(!open);
  if (BaseComponent* way = whaleInteractable.get()) way->Enable(open);
}

void ThroneView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || component->componentId != WHALE || evt != CE::Action) return;
  // If a timer is still pending, it would shut the newly opened mouth too soon.
  world().scheduler().cancel(this, "CloseMouth");
  SetMouth(true, MOUTH_FADE);
  world().scheduler().invoke(this, "CloseMouth", MOUTH_OPEN_TIME, [this] { SetMouth(false, MOUTH_FADE); });
}

void ThroneView::Open(int source) {
  View::Open(source);
  // The flag is used up here: after a visit to the mouth the view shows it open once, without a
  // fade, and then shuts it on the same timer as after a tap.
  if (!mouthEntered) return;
  mouthEntered = false;
  SetMouth(true, 0);
  world().scheduler().cancel(this, "CloseMouth");
  world().scheduler().invoke(this, "CloseMouth", MOUTH_OPEN_TIME, [this] { SetMouth(false, MOUTH_FADE); });
}

void ThroneView::Close() {
  View::Close();
  // Dropping the timer keeps it from starting a fade on a closed view. The mouth shuts at once, so
  // the next opening starts from the closed picture unless a visit was noted.
  world().scheduler().cancel(this, "CloseMouth");
  SetMouth(false, 0);
}

void ThroneView::HandleInventoryEvent(IE type, InventoryItem* item) {
  View::HandleInventoryEvent(type, item);
  // With the glowing fish there is something new to do in the mouth: its way in is worth a hint again.
  if (type != IE::Collect || !item || item->type != FISH_ITEM) return;
  if (BaseComponent* touch = whaleTouch.get()) touch->hasHint = true;
  if (level && Level6::WHALE_VIEW < static_cast<int>(level->views.size()))
    if (View* whale = level->views[Level6::WHALE_VIEW]) whale->wasOpened = false;
}

void ThroneView::HandleViewEvent(VE type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL6_UPDATE_STONES) MovedStones::Place(stones, STONE_POSITIONS.data(), data);
  if (type == VE::LEVEL6_MOUTH_ENTERED) {
    mouthEntered = true;
    if (BaseComponent* touch = whaleTouch.get()) touch->hasHint = false;
  }
}

// -------------------------------------------------------------------------------------------- treasure

void TreasureView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("stones", &TreasureView::stones);
}

void TreasureView::HandleInventoryEvent(IE type, InventoryItem* item) {
  View::HandleInventoryEvent(type, item);
  if (type != IE::Collect || !item) return;
  // Two flags rather than a count: the order does not matter, and a repeat of one item cannot
  // stand in for the other.
  if (item->type == DIAMOND) diamondTaken_ = true;
  if (item->type == BLADE) bladeTaken_ = true;
  // Emptied, the chest is of no more use: the way into it closes for good.
  if (diamondTaken_ && bladeTaken_) Enable(false);
}

void TreasureView::HandleViewEvent(VE type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL6_UPDATE_STONES) MovedStones::Place(stones, STONE_POSITIONS.data(), data);
}

// --------------------------------------------------------------------------------------- trident stone

void TridentStoneView::Init() {
  View::Init();
  // The timer runs from Init on, and each tick checks again that the view and the level are
  // showing, so closing the view silences later hums without stopping the timer.
  world().scheduler().invokeRepeating(this, "Hum", 0, HUM_INTERVAL, [this] {
    if (isEnabled && object().activeInHierarchy() && level && level->object().activeInHierarchy())
      Sounds::Play(HUM, HUM_VOLUME);
  });
}

// ------------------------------------------------------------------------------------------ the stones

void LightFishView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("lightFish", &LightFishView::lightFish).field("map", &LightFishView::map);
}

void LightFishView::Init() {
  View::Init();
  if (BaseComponent* fish = lightFish.get()) fish->Enable(false);
  if (BaseComponent* piece = map.get()) piece->Enable(false);
}

void LightFishView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != CE::Snap || component->progress < 1) return;
  const std::string& id = component->componentId;
  int stone = id == STONE1 ? 0 : id == STONE2 ? 1 : id == STONE3 ? 2 : -1;
  // Other components give -1, and a stone already moved is passed over, so one stone cannot count
  // twice towards the three.
  if (stone < 0 || moved[stone]) return;
  component->Enable(false);
  moved[stone] = true;
  if (moved[0] && moved[1] && moved[2]) {
    if (BaseComponent* fish = Live(lightFish, *this, "lightFish")) fish->Enable(true);
    if (BaseComponent* piece = map.get(); piece && level && !level->IsMapPieceCollected()) piece->Enable(true);
  }
  // All three flags go out each time, so a receiver needs no memory of earlier stones. Moving the
  // second stone first sends {false, true, false}: UnderwaterView shifts its picture 1, while
  // MermaidView, which starts at stone 1, shifts its picture 0.
  EventManager::FireViewEvent(VE::LEVEL6_UPDATE_STONES, this, Value::List{moved[0], moved[1], moved[2]});
}

// --------------------------------------------------------------------------------------- whale's mouth

void WhaleView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("flashlight", &WhaleView::flashlight);
}

void WhaleView::HandleInventoryEvent(IE type, InventoryItem* item) {
  View::HandleInventoryEvent(type, item);
  if (type != IE::Collect || !item) return;
  if (item->type == FISH_ITEM) fishCollected = true;
  Flashlight* light = flashlight.get();
  if (!light || (item->type != STRINGS && item->type != BLADE)) return;
  // What the light found is taken: its marker is worth no hint any more.
  BaseComponent* marker = (item->type == STRINGS ? light->stringsRevealHint : light->bladeRevealHint).get();
  if (!marker) return;
  marker->hintEnabled = false;
  // A hint already pointing at this marker would otherwise stay up after the item is gone.
  if (level && level->hint && level->hint->component.get() == marker) level->DeactivateHint();
}

void WhaleView::Open(int source) {
  View::Open(source);
  // UseFish clears the flag, so later openings do not play the flight again.
  if (fishCollected) UseFish();
  EventManager::FireViewEvent(VE::LEVEL6_MOUTH_ENTERED, this);
}

// Works in stages: select the fish in the bar, wait FISH_USE_DELAY, fly its picture to the light,
// then call LightUp. If the item or its picture is missing, LightUp is called directly, so the
// light does not depend on the animation.
void WhaleView::UseFish() {
  fishCollected = false;
  Inventory* inv = Inventory::instance;
  InventoryItem* fish = inv ? inv->GetItemOfType(FISH_ITEM) : nullptr;
  if (!fish) {
    LightUp();
    return;
  }
  inv->SelectItem(fish);
  world().scheduler().invoke(this, "UseFish", FISH_USE_DELAY, [this] {
    // The item is looked up afresh, since the bar can change during the delay.
    Inventory* bar = Inventory::instance;
    InventoryItem* item = bar ? bar->GetItemOfType(FISH_ITEM) : nullptr;
    Flashlight* light = flashlight.get();
    eng::Object* picture = item && item->image ? &item->image->object() : nullptr;
    if (!picture || !light) {
      LightUp();
      return;
    }
    // Both ends of the flight must be in HUD space, so the light's target goes from its parent's
    // space to world and then to canvas coordinates.
    eng::Vec2 from = Utils::HudPosition(*picture);
    eng::Vec3 at = light->object().parent()
                       ? eng::Vec3(light->object().parent()->transformPoint(light->targetPosition.xy()))
                       : light->targetPosition;
    eng::Vec2 to = Utils::WorldToCanvasPosition(at);
    eng::Weak<eng::Object> flying(picture);
    // The bar outlives the level: the flight's end must not reach a view that has gone meanwhile.
    eng::Weak<WhaleView> self(this);
    // Getter and setter share this value, which has to outlive the enclosing call. With InQuad, v
    // is 0.25 at half the time, so the picture has then covered a quarter of the way.
    auto t = std::make_shared<float>(0);
    world()
        .tweens()
        .to<float>(
            picture, [t] { return *t; },
            [t, flying, from, to](float v) {
              *t = v;
              if (eng::Object* p = flying.get()) Utils::SetHudPosition(*p, eng::lerp(from, to, v));
            },
            1.0f, FISH_FLIGHT_TIME)
        .setEase(eng::Ease::InQuad)
        .onComplete([self] {
          if (WhaleView* view = self.get()) view->LightUp();
        });
  });
}

// The fish is removed only now because the flight moves the item's own picture. Removal comes
// before the flashlight check, so the fish is spent even if the flashlight is gone.
void WhaleView::LightUp() {
  if (Inventory::instance) Inventory::instance->RemoveItemOfType(FISH_ITEM);
  Flashlight* light = flashlight.get();
  if (!light) return;
  for (auto* marker : {light->stringsRevealHint.get(), light->bladeRevealHint.get()})
    if (marker) marker->hintEnabled = true;
  // Only the first two entries are given hints here, so the order of objectsToEnable in the scene
  // matters.
  for (size_t i = 0; i < light->objectsToEnable.size() && i < 2; ++i)
    if (BaseComponent* c = light->objectsToEnable[i].get()) c->hintEnabled = true;
  light->Enable(true);
}

}  // namespace mw
