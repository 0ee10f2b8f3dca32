// The base of every interactive object in a level: its touch area, two independent on/off gates, a value
// and progress, an identifier, the listeners it reports to and the flags the hint system reads.
//
// Touches reach a component only through its collider, and the collider is enabled exactly while both
// gates are open: `isEnabled` (the component's own logic: used up, solved) and `isActive` (a temporary
// freeze set by the level or the view for whole screens). Subclasses add their own refusals in their
// touch handlers.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/value.h"

namespace eng {
class Collider;
}

namespace mw {

class BaseComponent;

class IComponentEventReceiver;

class BaseComponent : public eng::Component {
 public:
  enum class ComponentEventType {
    Start = 0,
    Stop = 1,
    Finish = 2,
    Update = 3,
    Snap = 4,
    Action = 5,
    Enter = 6,
    Exit = 7,
    Give = 8,
    ActionComplete = 9,
  };

  bool isEnabled = true;
  bool isActive = true;
  bool hasHint = true;
  bool doUpdate = true;
  bool isUI = false;
  bool hintEnabled = true;
  bool disableHintOnTap = false;
  bool checkForDuplicates = false;
  float progress = 0;
  float currentProgress = 0;
  float value = 0;
  float minValue = 0;
  float maxValue = 100;
  std::vector<eng::Object*> listeners;
  // The receivers found on `listeners` by Init, same order; an entry without one stays null.
  std::vector<IComponentEventReceiver*> listenerScripts;
  std::string componentId;
  eng::Collider* collider = nullptr;

  static void describe(eng::Fields& f);

  // Set-up, run once by the owning view. Subclasses call the base first.
  virtual void Init();
  // Called by Enable and Kill with the new isEnabled.
  virtual void OnEnabled(bool flag) {}
  virtual void Finish() {}

  // Notifies the listeners; with no data the component's value goes instead. Every event other than
  // Update then lets the level check its active hint against this component.
  void DispatchEvent(ComponentEventType type, const Value& data = {});
  void Enable(bool flag, bool keepUpdating = true);
  void Activate(bool flag = true);
  // False for HUD components; otherwise whether any HUD element lies under the pointer.
  bool IsPointerOverUIObject() const;
  // Switches the component off and removes its object, at once or after a 0.3 s fade; with killClones
  // its same-named copies in other views go too.
  void Kill(bool instant = true, bool killClones = true);
  // Destroys this object's copies: the other objects of its scene (its level) that carry its name, drawn
  // in the world as it is (or on the same HUD canvas). The HUD, the bar, the application root and another
  // level are never copies.
  void KillClones();

  bool IsInited() const { return inited_; }
  // Adds a receiver from code, heard after the listed ones (a view's declared reactions); it is skipped
  // once `owner` has been freed. The same pair is added once.
  void AddReceiver(IComponentEventReceiver* receiver, eng::Component* owner);

  // The receiver on an object, if it carries one, and the component that is it.
  static IComponentEventReceiver* ReceiverOn(eng::Object* object, eng::Component** owner = nullptr);

  // Length of the fade of Kill(false).
  static constexpr float KILL_FADE_TIME = 0.3f;

 protected:
  void UpdateCollider();

 private:
  // Keeps the receivers' lifetimes: a receiver whose object has been freed is skipped.
  std::vector<eng::Weak<eng::Component>> listenerOwners_;
  struct AddedReceiver {
    IComponentEventReceiver* receiver;
    eng::Weak<eng::Component> owner;
  };
  std::vector<AddedReceiver> addedReceivers_;
  bool inited_ = false;
};

// Anything a component can report to: views, the level, level content.
class IComponentEventReceiver {
 public:
  virtual ~IComponentEventReceiver() = default;
  virtual void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                     const Value& value) = 0;
};

}  // namespace mw

ENG_ENUM_NAMES(
    mw::BaseComponent::ComponentEventType, {"Start", mw::BaseComponent::ComponentEventType::Start},
    {"Stop", mw::BaseComponent::ComponentEventType::Stop}, {"Finish", mw::BaseComponent::ComponentEventType::Finish},
    {"Update", mw::BaseComponent::ComponentEventType::Update}, {"Snap", mw::BaseComponent::ComponentEventType::Snap},
    {"Action", mw::BaseComponent::ComponentEventType::Action}, {"Enter", mw::BaseComponent::ComponentEventType::Enter},
    {"Exit", mw::BaseComponent::ComponentEventType::Exit}, {"Give", mw::BaseComponent::ComponentEventType::Give},
    {"ActionComplete", mw::BaseComponent::ComponentEventType::ActionComplete})
