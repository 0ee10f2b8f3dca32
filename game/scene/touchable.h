// The one-tap component that carries most of the point-and-click play: picking up an item, using the
// selected item on something, going through a door or into a close-up, tapping scenery, removing an
// obstacle, pressing a button, and collecting the level's map piece. Every kind but OpenView also runs
// the shared side effects (sound, switching another object, enabling another component, going away).
#pragma once
#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "game/scene/animation.h"
#include "game/scene/base_component.h"

namespace mw {

class Touchable : public BaseComponent, public IAnimationParent {
 public:
  enum class TouchableType {
    Pickable = 0,
    UseTarget = 1,
    OpenView = 2,
    Normal = 3,
    Remove = 4,
    Button = 5,
    Collectable = 6
  };

  TouchableType touchableType = TouchableType::Pickable;
  IAnimation* useAnimation = nullptr;
  bool fade = false;
  bool destroyAfterAction = true;
  bool disableAfterAction = true;
  std::string soundId;
  // Pickable: the item added; UseTarget: the item accepted; Collectable: the map piece's level number.
  std::string itemId = "Handle01";
  std::vector<std::string> additionalIds;
  int viewId = 0;
  float soundVolume = 0.8f;
  eng::Weak<eng::Object> targetObject;
  eng::Weak<BaseComponent> targetScript;
  bool activateTargetObject = true;
  bool enableTargetScript = true;
  bool removeUsedItem = true;
  eng::Weak<eng::Object> buttonUnpressed;
  eng::Weak<eng::Object> buttonPressed;
  // The warm rim that marks it as touchable, drawn as its own picture: shown only while a tap can still
  // do something (enabled, and for a way into a view, while that view is open to the player).
  eng::Object* glow = nullptr;

  static void describe(eng::Fields& f);

  void Init() override;
  void AnimationComplete() override;

  void onTouchDown() override;
  void onTouchUp() override;
  void update() override;
  // Whether a tap would do anything now.
  bool CanAct() const;

  // The map piece's flight.
  static constexpr float PIECE_PUNCH_TIME = 0.9f;
  static constexpr float PIECE_FLIGHT_TIME = 0.8f;
  static constexpr float PIECE_FADE_DELAY = 1.2f;
  static constexpr float PIECE_FADE_TIME = 0.3f;

 private:
  void Use(const std::string& usedItem);
  void GeneralBehaviour();
  void PieceCollected();
  void CollectPiece();
  // The map piece id of a Collectable, or -1 when itemId is not a piece number.
  int PieceId() const;
};

}  // namespace mw

ENG_ENUM_NAMES(mw::Touchable::TouchableType, {"Pickable", mw::Touchable::TouchableType::Pickable},
               {"UseTarget", mw::Touchable::TouchableType::UseTarget},
               {"OpenView", mw::Touchable::TouchableType::OpenView}, {"Normal", mw::Touchable::TouchableType::Normal},
               {"Remove", mw::Touchable::TouchableType::Remove}, {"Button", mw::Touchable::TouchableType::Button},
               {"Collectable", mw::Touchable::TouchableType::Collectable})
