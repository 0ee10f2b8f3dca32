// The three views that show the jukebox and the monkey dancing on its weight disk: the bar close-up and,
// seen from further off, the beach and the bodybuilder. Once the jukebox plays, each of them restarts the
// music pictures and the dance whenever it opens and stops the dance when it closes. The beach and the
// bodybuilder also show the bodybuilder bouncing to the music, his lift once the barbell is loaded and
// the holes dug at the flags.
#pragma once
#include <string_view>

#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Jump;
class Jukebox;
class Character;

// LEVEL7_HOLE_DUG from a detector view, in a view that shows the two flags: the flag of the sender's spot
// goes and its hole shows.
void ShowDugHole(const View* sender, eng::Object* redFlag, eng::Object* redHole, eng::Object* blueFlag,
                 eng::Object* blueHole);

class JukeboxView : public View {
 public:
  static constexpr const char* MUSIC_BOOL = "musicPlaying";
  static constexpr float DANCE_PERIOD = 1.5f;
  static constexpr float ARMS_SWITCH_TIME = 0.3f;
  static constexpr float NOTES_FADE_TIME = 0.5f;
  static constexpr float SHAKE_ANGLE = 10;
  static constexpr float SHAKE_STEP = 0.1f;

  eng::Weak<Jukebox> jukeBox;
  eng::Weak<Jump> monkey2;
  eng::Weak<eng::Object> notes;
  // The weight disk the monkey dances on: it rattles under him while it is there.
  eng::Weak<eng::Object> disk;
  // Arms 1 hang down, arms 2 are up in the air for the dance.
  eng::Weak<eng::Object> monkeyLeftArm1, monkeyLeftArm2, monkeyRightArm1, monkeyRightArm2;
  // The monkey's local y once the disk has been taken from under him (in the bar he drops onto it from his
  // next jump; seen from afar he is there at once).
  float monkeyGroundWithoutDisk = 0;

  bool playingMusic = false;

  static void describe(eng::Fields& f);
  void Open(int source = 0) override;
  void Close() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

  // The music's pictures: the jukebox's flag, the notes, the monkey's arms up.
  void StartMusicPictures();
  // The monkey jumps every DANCE_PERIOD seconds, the first time after `delay`.
  void StartDance(float delay);
  // Stops the dance and puts the monkey back on his ground, still.
  void StopDance();
  void DanceStep();
  void ShakeDisk();
  bool Dancing() const;

 protected:
  virtual void OnMusicStarted() {}
  virtual void OnDanceStopped() {}
  void GroundMonkey(float y);
};

class BarView : public JukeboxView {
 public:
  static constexpr const char* COIN_TARGET = "coinTarget";
  static constexpr const char* DISK = "leftDisk";
  static constexpr float COIN_GROW_DELAY = 0.5f;
  static constexpr float COIN_GROW_TIME = 0.5f;
  static constexpr float COIN_DROP_DELAY = 1.5f;
  static constexpr float COIN_DROP_TIME = 0.3f;
  static constexpr float FIRST_DANCE_DELAY = 3;

  // The coin going into the slot, its scale when it shows and where it drops to (local).
  eng::Weak<eng::Object> coin;
  eng::Vec3 coinScale{1, 1, 1};
  eng::Vec2 coinDropTo{};
  eng::Weak<BaseComponent> jukeBoxTarget;

  static void describe(eng::Fields& f);
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

 private:
  void CoinInserted();
};

// The beach and the bodybuilder: the bodybuilder bounces to the music and lifts the loaded barbell.
class DancingView : public JukeboxView {
 public:
  static constexpr float LIFT_DELAY = 0.5f;
  static constexpr float BOUNCE_PERIOD = 1.2f;

  eng::Weak<eng::Object> barbell, hero1Pivot, hero2Pivot;
  // The barbell's local y at the top of a bounce and at rest, once loaded.
  float barbellUpY = 0, barbellDownY = 0;
  // The pivots' y scale at the top of a bounce and at rest.
  float hero1UpScale = 1.05f, hero1DownScale = 1;
  float hero2UpScale = 1.05f, hero2DownScale = 1;
  eng::Weak<eng::Object> redFlag, redHole, blueFlag, blueHole;

  bool barbellLoaded = false;

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void Bounce();

 protected:
  void OnMusicStarted() override;
  void OnDanceStopped() override;
  virtual void Lift();
};

class BeachView : public DancingView {
 public:
  static constexpr int SHIP_DOOR_VIEW = 9;
  static constexpr int RED_DETECTOR = 1;
  static constexpr int BLUE_DETECTOR = 10;

 protected:
  void Lift() override;
};

class BodybuilderView : public DancingView {
 public:
  static constexpr int SHIP_DOOR_VIEW = 9;
  static constexpr int RED_DETECTOR = 1;
  static constexpr int BLUE_DETECTOR = 10;
  static constexpr float POSE_DELAY = 0.5f;
  static constexpr float POSE_FADE_TIME = 0.3f;

  eng::Weak<eng::Object> hero, heroArm, heroHair, hero2;
  eng::Weak<BaseComponent> barbellInteractable, tattooInteractable, sunBedInteractable;
  eng::Weak<Character> bodyBuilder;

  static void describe(eng::Fields& f);

 protected:
  void Lift() override;
};

}  // namespace mw
