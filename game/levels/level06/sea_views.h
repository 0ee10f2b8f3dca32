// The rooms and close-ups of Level 6 under the sea. What each shows as the story goes on (the trident in
// its stone, the opened chest, the harp's strings, the sinking throne) is declared in the scene; the code
// keeps what needs state or chance: the stones that mirror the stone close-up, the swimming fish, the
// mermaid's song, the whale's mouth that shuts by itself, the chest that closes once emptied, the stone's
// hum and the glowing fish spent in the whale's mouth.
#pragma once
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class BaseComponent;
class BreakAnimation;
class Character;
class Flashlight;
class Slider;

// The stones a view shows of the three in the stone close-up: each moved stone goes to its place there.
struct MovedStones {
  static constexpr int COUNT = 3;
  // Places the pictures for the flags a LEVEL6_UPDATE_STONES event carries; picture i follows stone
  // first + i.
  static void Place(const std::vector<eng::Weak<eng::Object>>& pictures, const eng::Vec2* positions, const Value& flags,
                    int first = 0);
};

// The harp-playing arm strums while the mermaid sings.
void Strum(eng::Object* arm);

class UnderwaterView : public View {
 public:
  static constexpr int OCTOPUS = 2;
  // The scene's call when the mermaid starts to play.
  static constexpr std::string_view SING = "Sing";
  static constexpr std::array<eng::Vec2, 3> STONE_POSITIONS{{{-1.542f, -0.71f}, {0.716f, -0.865f}, {0.943f, -0.35f}}};
  static constexpr float FISH_MIN_Y = 0.7f;
  static constexpr float FISH_MAX_Y = 3.15f;
  static constexpr float FISH_RIGHT_X = 9.73f;
  static constexpr float FISH_LEFT_X = -6.49f;
  static constexpr float FISH_SWIM_TIME = 10;
  static constexpr float FISH_MIN_DELAY = 1;
  static constexpr float FISH_MAX_DELAY = 2;

  std::vector<eng::Weak<eng::Object>> stones;
  eng::Weak<eng::Object> yellowFish;
  eng::Weak<eng::Object> rightArm;
  bool fishDirection = true;
  bool playingMusic = false;

  static void describe(eng::Fields& f);
  void Init() override;
  void Open(int source = 0) override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  bool onMessage(std::string_view message) override;
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {SING};
    return kMessages;
  }

 private:
  void SwimFish();
};

class MermaidView : public View {
 public:
  static constexpr int OCTOPUS_VIEW = 2;
  static constexpr const char* STRINGS = "Strings6";
  static constexpr const char* HARP = "stringsTarget";
  // The scene's calls: she starts to sing; her note reaches the vase.
  static constexpr std::string_view SING = "Sing";
  static constexpr std::string_view BREAK_VASE = "BreakVase";
  static constexpr float FRONT_Z = -10;
  // Pictures 0 and 1 follow stones 1 and 2.
  static constexpr std::array<eng::Vec2, 2> STONE_POSITIONS{{{-4.234f, -0.111f}, {-3.91f, 0.683f}}};

  std::vector<eng::Weak<eng::Object>> stones;
  eng::Weak<eng::Object> stringsTarget;
  eng::Weak<Character> mermaid;
  eng::Weak<eng::Object> rightArm;
  eng::Weak<BreakAnimation> vaseAnim;
  bool playingMusic = false;

  static void describe(eng::Fields& f);
  void Open(int source = 0) override;
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  bool onMessage(std::string_view message) override;
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {SING, BREAK_VASE};
    return kMessages;
  }
};

class ThroneView : public View {
 public:
  static constexpr int OCTOPUS_VIEW = 2;
  static constexpr const char* WHALE = "whaleTouch";
  static constexpr const char* FISH_ITEM = "Fish6";
  static constexpr float MOUTH_FADE = 0.3f;
  static constexpr float MOUTH_OPEN_TIME = 4;
  static constexpr std::array<eng::Vec2, 3> STONE_POSITIONS{{{0.77f, 0.015f}, {3.706f, -0.185f}, {3.97f, 0.48f}}};

  std::vector<eng::Weak<eng::Object>> stones;
  eng::Weak<BaseComponent> whaleTouch;
  eng::Weak<eng::Object> whaleMouth1;
  eng::Weak<eng::Object> whaleMouth2;
  eng::Weak<BaseComponent> whaleInteractable;
  bool mouthEntered = false;

  static void describe(eng::Fields& f);
  void Init() override;
  void Open(int source = 0) override;
  void Close() override;
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  bool MouthOpen() const { return mouthOpen_; }

 private:
  void SetMouth(bool open, float fade);
  bool mouthOpen_ = false;
};

class TreasureView : public View {
 public:
  static constexpr const char* CHEST_TARGET = "chestTarget";
  static constexpr const char* DIAMOND = "Diamond6";
  static constexpr const char* BLADE = "Blade16";
  static constexpr std::array<eng::Vec2, 3> STONE_POSITIONS{{{1.85f, 2.615f}, {9.52f, 2.4f}, {10.2f, 3.215f}}};

  std::vector<eng::Weak<eng::Object>> stones;

  static void describe(eng::Fields& f);
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

 private:
  bool diamondTaken_ = false;
  bool bladeTaken_ = false;
};

class TridentStoneView : public View {
 public:
  static constexpr const char* TRIDENT_TARGET = "tridentFullTarget";
  static constexpr const char* HUM = "ElectricityShort2";
  static constexpr float HUM_INTERVAL = 0.207f;
  static constexpr float HUM_VOLUME = 0.5f;

  void Init() override;
};

class LightFishView : public View {
 public:
  static constexpr const char* STONE1 = "stone1";
  static constexpr const char* STONE2 = "stone2";
  static constexpr const char* STONE3 = "stone3";

  eng::Weak<BaseComponent> lightFish;
  eng::Weak<BaseComponent> map;
  std::array<bool, 3> moved{};

  static void describe(eng::Fields& f);
  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
};

class WhaleView : public View {
 public:
  static constexpr const char* FISH_ITEM = "Fish6";
  static constexpr const char* STRINGS = "Strings6";
  static constexpr const char* BLADE = "Blade26";
  static constexpr float FISH_USE_DELAY = 1;
  static constexpr float FISH_FLIGHT_TIME = 0.3f;

  eng::Weak<Flashlight> flashlight;
  bool fishCollected = false;

  static void describe(eng::Fields& f);
  void Open(int source = 0) override;
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;

 private:
  void UseFish();
  void LightUp();
};

}  // namespace mw
