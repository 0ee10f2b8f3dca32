// The world: every loaded scene, the frame step that drives component hooks, and deferred destruction.
//
// One frame step, in order:
//   1. input: pointer and back key events are turned into touch hooks on colliders and HUD buttons
//   2. destroyed objects from the input handlers are freed
//   3. start hooks of components that became live, then update hooks in tree order
//   4. late steps registered by other modules
//   5. tweens advance (their callbacks run here)
//   6. delayed calls that fell due run
//   7. destroyed objects are freed; a requested scene load is carried out and announced
// Tweens and timers keyed by an object or one of its components die with the object.
// Objects created during a step get their start hook at the beginning of the next one.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tween_manager.h"

namespace eng {

class ClassRegistry;
class Component;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- scenes ---
  Scene& persistentScene() { return *scenes_.front(); }
  // The scene loaded last (nullptr before any load); new objects go there.
  Scene* activeScene() const;
  size_t sceneCount() const { return scenes_.size(); }
  Scene* scene(size_t i) const { return scenes_[i].get(); }
  Scene* findScene(std::string_view name) const;

  // Creates an active object under `parent`, or as a root of the active scene (the persistent one when
  // no scene is loaded).
  Object* createObject(std::string name, Object* parent = nullptr);
  // Moves a root object into the persistent scene so it survives scene loads.
  void dontDestroyOnLoad(Object* root);
  // "Root/Child" searched in every scene, the active one first.
  Object* find(std::string_view path) const;
  // Every object with this name in every scene, active or not, in tree order.
  std::vector<Object*> findAllByName(std::string_view name) const;
  template <class T>
  std::vector<T*> findComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    forEachRoot([&](Object& r) {
      auto v = r.getComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), v.begin(), v.end());
    });
    return out;
  }
  template <class T>
  T* findComponent(bool includeInactive = false) const {
    auto v = findComponents<T>(includeInactive);
    return v.empty() ? nullptr : v.front();
  }

  // Builds a scene by name. Set by the application (the scene loader reading assets/scenes); returns
  // null with `error` filled when the document is broken, in which case nothing changes.
  using SceneBuilder = std::function<std::unique_ptr<Scene>(World&, const std::string& name, std::string& error)>;
  void setSceneBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
  // Loads at the end of the current step (or at once between steps via loadSceneNow).
  void requestSceneLoad(std::string name);
  bool loadSceneNow(const std::string& name, std::string* error = nullptr);
  // Replaces every non-persistent scene with `scene` (already built, not yet awake) and wakes it.
  void installScene(std::unique_ptr<Scene> scene);
  // Runs after a scene's objects exist and are enabled, before their start hooks.
  int addSceneLoadedListener(std::function<void(Scene&)> listener);
  void removeSceneLoadedListener(int id);
  void addSceneLoadFailedListener(std::function<void(const std::string& name, const std::string& error)> l) {
    loadFailedListeners_.push_back(std::move(l));
  }

  // While building, attaching components and activating objects run no hooks (the loader wakes the
  // whole scene at once when it is complete).
  bool building() const { return building_ > 0; }
  void beginBuilding() { ++building_; }
  void endBuilding() { --building_; }

  // --- stepping ---
  // Hooks for the parts of the step that live in other modules (input, tweens, scheduler).
  void setInputStep(std::function<void()> f) { inputStep_ = std::move(f); }
  void addLateStep(std::function<void(float dt)> f) { lateSteps_.push_back(std::move(f)); }
  void step(float dt);
  bool inStep() const { return inStep_; }

  void queueDestroy(Object* object);
  void flushDestroyed();

  // Size of the screen (or headless surface) in pixels.
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void setScreenSize(int w, int h) {
    screenWidth_ = w;
    screenHeight_ = h;
  }

  // --- time, timers, tweens and input: one of each per world ---
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  float deltaTime() const { return clock_.deltaTime; }
  double time() const { return clock_.time; }
  uint64_t frameCount() const { return clock_.frameCount; }
  Scheduler& scheduler() { return scheduler_; }
  TweenManager& tweens() { return tweens_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }

  ClassRegistry& registry() { return *registry_; }
  void setRegistry(ClassRegistry* registry) { registry_ = registry; }

  // Called by objects and components when their liveness may have changed.
  void wake(Object& object);
  void notifyLive(Component& c, bool live);
  // Every live component in tree order over all scenes (persistent first).
  void collectLive(std::vector<Component*>& out) const;
  // Called just before an object is freed, for modules that key state by object (tweens, timers).
  void addDestroyListener(std::function<void(Object&)> l) { destroyListeners_.push_back(std::move(l)); }
  void addComponentDestroyListener(std::function<void(Component&)> l) {
    componentDestroyListeners_.push_back(std::move(l));
  }

 private:
  void forEachRoot(const std::function<void(Object&)>& f) const;
  void destroyNow(std::unique_ptr<Object> object);
  // Frees the last scene's objects (their destroy hooks run) and drops it.
  void popScene();
  void runDestroyHooks(Object& o);
  void wakeRecursive(Object& o);
  void performPendingLoad();

  std::vector<std::unique_ptr<Scene>> scenes_;  // [0] is the persistent scene
  std::vector<Object*> destroyQueue_;
  std::string pendingLoad_;
  bool hasPendingLoad_ = false;
  SceneBuilder builder_;
  std::map<int, std::function<void(Scene&)>> loadedListeners_;
  std::vector<std::function<void(const std::string&, const std::string&)>> loadFailedListeners_;
  int nextListenerId_ = 1;
  std::function<void()> inputStep_;
  std::vector<std::function<void(float)>> lateSteps_;
  std::vector<std::function<void(Object&)>> destroyListeners_;
  std::vector<std::function<void(Component&)>> componentDestroyListeners_;
  ClassRegistry* registry_ = nullptr;
  Clock clock_;
  Scheduler scheduler_;
  TweenManager tweens_;
  Input input_;
  int building_ = 0;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  bool inStep_ = false;
};

}  // namespace eng
