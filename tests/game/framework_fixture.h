// A headless engine with the scene framework registered, a camera at 100 pixels per world unit on a
// 1280 × 720 surface (world (x, y) is screen (640 + 100x, 360 - 100y)), and the HUD with the inventory
// bar as the Main scene lays it out. Tests add their level objects and tap at them.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_loader.h"
#include "engine/testing/harness.h"
#include "game/app/scale_manager.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_slot.h"
#include "game/progress/model.h"
#include "game/scene/base_component.h"
#include "game/scene/event_manager.h"
#include "game/scene/level.h"
#include "game/scene/register_framework.h"
#include "game/scene/utils.h"
#include "game/scene/view.h"
#include "game/text/language.h"
#include "test_support.h"

namespace mwtest {

// Records every component event it hears, as "componentId:Event:value".
class EventRecorder : public eng::Component, public mw::IComponentEventReceiver {
 public:
  // Oldest first, and kept until a test clears it, so back() is the latest event.
  std::vector<std::string> heard;
  void ReceiveComponentEvent(mw::BaseComponent* c, mw::BaseComponent::ComponentEventType evt,
                             const mw::Value& value) override {
    // Strings keep their quotes in the value part: a used key is recorded as lock:Action:"Key9",
    // while a number reads bell:Action:0.
    heard.push_back(c->componentId + ":" + std::string(eng::enumName(evt)) + ":" + value.ToString());
  }
  size_t count(const std::string& prefix) const {
    size_t n = 0;
    // Searching from position 0 accepts a match at the very start and nowhere else. The prefix is
    // plain text, so "slot:Action" also counts the "slot:ActionComplete" entries; add the colon
    // after the event to tell them apart.
    for (auto& h : heard) n += h.rfind(prefix, 0) == 0;
    return n;
  }
};

// The HUD canvas with the inventory bar, its five slots, count texts and the item and label templates.
inline const char* kHudObjects = R"([
  {"name": "Camera", "position": [0, 0, -100], "components": [{"class": "Camera", "orthographicSize": 3.6}]},
  {"name": "HUD", "components": [{"class": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}],
   "children": [
    {"name": "Inventory", "position": [66, 0], "components": [
      {"class": "HudRect", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "sizeDelta": [1220, 720]},
      {"class": "Inventory", "itemPrefab": "HUD/Templates/Item", "background": "HUD/Inventory/Background",
       "slotNormalState": "UI/SlotNormal", "slotSelectedlState": "UI/SlotSelected",
       "slots": ["HUD/Inventory/Slot0", "HUD/Inventory/Slot1", "HUD/Inventory/Slot2", "HUD/Inventory/Slot3",
                 "HUD/Inventory/Slot4"]}],
     "children": [
      {"name": "Background", "position": [-160, 0], "components": [
        {"class": "HudRect", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [120, 540]},
        {"class": "HudImage", "color": [0.3, 0.2, 0.1, 1]}]},
      {"name": "Slot0", "position": [-160, 200], "template": "Slot", "components": [{"class": "InventorySlot", "quantity": "HUD/Inventory/Count0", "prefabWide": "HUD/Templates/LabelWide", "prefabNarrow": "HUD/Templates/LabelNarrow"}]},
      {"name": "Slot1", "position": [-160, 100], "template": "Slot", "components": [{"class": "InventorySlot", "quantity": "HUD/Inventory/Count1", "prefabWide": "HUD/Templates/LabelWide", "prefabNarrow": "HUD/Templates/LabelNarrow"}]},
      {"name": "Slot2", "position": [-160, 0], "template": "Slot", "components": [{"class": "InventorySlot", "quantity": "HUD/Inventory/Count2", "prefabWide": "HUD/Templates/LabelWide", "prefabNarrow": "HUD/Templates/LabelNarrow"}]},
      {"name": "Slot3", "position": [-160, -100], "template": "Slot", "components": [{"class": "InventorySlot", "quantity": "HUD/Inventory/Count3", "prefabWide": "HUD/Templates/LabelWide", "prefabNarrow": "HUD/Templates/LabelNarrow"}]},
      {"name": "Slot4", "position": [-160, -200], "template": "Slot", "components": [{"class": "InventorySlot", "quantity": "HUD/Inventory/Count4", "prefabWide": "HUD/Templates/LabelWide", "prefabNarrow": "HUD/Templates/LabelNarrow"}]},
      {"name": "Count0", "position": [-130, 170], "template": "Count"},
      {"name": "Count1", "position": [-130, 70], "template": "Count"},
      {"name": "Count2", "position": [-130, -30], "template": "Count"},
      {"name": "Count3", "position": [-130, -130], "template": "Count"},
      {"name": "Count4", "position": [-130, -230], "template": "Count"}
     ]},
    {"name": "Templates", "active": false, "children": [
      {"name": "Item", "components": [
        {"class": "HudRect", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [100, 100]},
        {"class": "HudImage", "color": [1, 1, 1, 0]},
        {"class": "InventoryItem", "image": "HUD/Templates/Item/Image", "button": "HUD/Templates/Item"}],
       "children": [{"name": "Image", "components": [
        {"class": "HudRect", "sizeDelta": [90, 90]}, {"class": "HudImage", "raycastTarget": false}]}]},
      {"name": "LabelWide", "position": [445, 0], "components": [
        {"class": "HudRect", "pivot": [0, 0.5], "sizeDelta": [400, 44]},
        {"class": "HudImage", "color": [1, 0.95, 0.8, 1], "raycastTarget": false}],
       "children": [{"name": "Text", "components": [
        {"class": "HudRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "sizeDelta": [-20, 0]},
        {"class": "HudText", "fontSize": 26, "alignment": "MiddleLeft", "color": [0.2, 0.1, 0, 1]}]}]},
      {"name": "LabelNarrow", "position": [0, -410], "components": [
        {"class": "HudRect", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [120, 44]},
        {"class": "HudImage", "color": [1, 0.95, 0.8, 1], "raycastTarget": false}],
       "children": [{"name": "Text", "components": [
        {"class": "HudRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"class": "HudText", "fontSize": 26, "color": [0.2, 0.1, 0, 1]}]}]}
    ]}
  ]}
])";

// The parts that the five slots and five counts share. Each object above adds its own name and
// position, and a slot its InventorySlot, which is tied to the count text of the same number.
inline const char* kHudTemplates = R"({
  "Slot": {"name": "Slot", "components": [
    {"class": "HudRect", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [100, 100]},
    {"class": "HudImage", "picture": "UI/SlotNormal", "raycastTarget": false}]},
  "Count": {"name": "Count", "components": [
    {"class": "HudRect", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [60, 30]},
    {"class": "HudText", "fontSize": 22, "alignment": "LowerRight"}]}
})";

struct FrameworkTest : ::testing::Test {
  // Mutable so that the const lookups below can still go through the engine to its world.
  mutable eng::Harness h{{1280, 720, 1, {}, {MIRTHWOOD_TEST_DATA}}};

  FrameworkTest() {
    // The channels, screen type, map pieces, texts and screenshot are static and outlive the
    // engine of the previous test, so they are put back to a known state before anything loads.
    mw::EventManager::Clear();
    mw::RegisterFrameworkClasses(h.engine().registry());
    // Level documents name this class in their JSON, so it has to be in the registry before Load
    // builds them.
    h.engine().registry().add<EventRecorder>("EventRecorder");
    mw::ScaleManager::screenType = mw::ScaleManager::RatioType::HD;
    mw::Model::unlockedPieces.fill(false);
    mw::Language::textItems.clear();
    mw::Level::screenShot.reset();
  }
  // The body runs before the harness member is destroyed, so the channels are already empty when
  // the engine and its components go.
  ~FrameworkTest() override { mw::EventManager::Clear(); }

  // Loads the camera, the HUD and the given level objects (a JSON array, with the level document's own
  // templates) as one scene, then runs one frame (level and bar initialise) and, with `activate`, waits
  // for the opening text to switch the components on.
  bool Load(const std::string& levelObjects, bool activate = true, const eng::Json& levelTemplates = {}) {
    eng::Json doc;
    doc["templates"] = eng::Json::parse(kHudTemplates);
    // The default argument is a null value rather than an object, so it is skipped. A level
    // template called Slot or Count replaces the HUD's own.
    if (levelTemplates.is_object()) doc["templates"].update(levelTemplates);
    doc["objects"] = eng::Json::parse(kHudObjects);
    // Level objects are appended as roots beside the camera and the HUD, so their paths start at
    // their own names, as in Views/Main/Bell.
    for (auto& o : eng::Json::parse(levelObjects)) doc["objects"].push_back(o);
    eng::ValidationReport report("Fixture.json");
    auto scene = h.engine().loader().buildFromJson(h.world(), "Fixture", doc, report);
    // Reports the collected problems but does not stop, so the next line has to return before the
    // missing scene is installed.
    EXPECT_TRUE(scene) << report.joined();
    if (!scene) return false;
    h.world().installScene(std::move(scene));
    h.frames(1);
    // Without this wait the components are still switched off. Tests that look at the opening
    // itself pass false and advance the time themselves.
    if (activate) h.seconds(0.2f);
    return true;
  }

  // Both accessors read static instances rather than searching the scene, so they are meaningful
  // just after Load has run its first frame.
  mw::Level* level() const { return mw::Level::instance; }
  mw::Inventory* inv() const { return mw::Inventory::instance; }
  eng::Object* find(const std::string& path) const { return h.world().find(path); }
  template <class T>
  T* get(const std::string& path) const {
    eng::Object* o = find(path);
    // Gives null for a missing object as well as for a missing component; a test that must tell
    // them apart calls find first.
    return o ? o->getComponent<T>() : nullptr;
  }
  EventRecorder* recorder(const std::string& path = "Recorder") const { return get<EventRecorder>(path); }

  // The y axis flips, since world y grows upwards and screen y downwards. World (-5, 2) becomes
  // 640 - 500 and 360 - 200, which is screen (140, 160).
  static eng::Vec2 screenOf(eng::Vec2 world) { return {640 + 100 * world.x, 360 - 100 * world.y}; }
  void tapWorld(eng::Vec2 world) { h.tap(screenOf(world)); }
  bool tap(const std::string& path) { return h.tapObject(path); }
  // Presses the bar item of that id (through the HUD, like a finger).
  bool tapItem(const std::string& type) {
    mw::InventoryItem* item = inv() ? inv()->GetItemOfType(type) : nullptr;
    // False tells the test that the bar is missing or doesn't hold the item, so no tap was sent.
    if (!item) return false;
    // Tapping by the full path reaches the bar's item even when a level object has the same name.
    return h.tapObject(item->object().path());
  }
  // Collects at once, as level content does.
  mw::InventoryItem* give(const std::string& type) {
    // Uses the bar without a null check, so the scene must have loaded first. The item is looked
    // up afterwards because the caller needs the bar's own object.
    inv()->CollectItem(type, {0, 0}, true);
    return inv()->GetItemOfType(type);
  }
  std::vector<std::string> heldTypes() const {
    std::vector<std::string> out;
    // An empty place becomes an empty string instead of being left out, so positions in the result
    // match positions in the bar.
    for (auto* i : inv()->items) out.push_back(i ? i->type : "");
    return out;
  }
  // Objects of this name anywhere, not counting ones already on their way out.
  size_t countNamed(const std::string& name) const {
    size_t n = 0;
    // A destroyed object can still be found until the world removes it. The negated flag adds 1
    // for an object that stays and 0 for one that is going.
    for (auto* o : h.world().findAllByName(name)) n += !o->isDestroyPending();
    return n;
  }
};

}  // namespace mwtest
