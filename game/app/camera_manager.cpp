/*
 * Places the main camera for the menu, game, intro and outro, and runs the outro's timed zoom.
 * Init has to come first: it copies the framing for the current screen shape into the shared
 * fields, remembers the camera and hooks Step into its world. The menu, game and intro states stop
 * a running zoom and then jump to their placement, while the outro's first stage only records the
 * starting point and leaves the movement to Step. Once the camera is gone, placing and zooming do
 * nothing.
 */
#include "game/app/camera_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace mw {
namespace {

// The presets below are filled by position, so reordering or inserting a field here means changing
// each of them too.
struct Preset {
  eng::Vec3 cameraGamePosition;
  float gameCameraSize;
  float menuCameraSize;
  eng::Vec3 mainMenuCameraPosition;
  float levelCameraSize;
  float levelCameraX;
  float introCameraSize;
  eng::Vec3 introTargetPosition;
  float outroCameraSize;
  eng::Vec3 outroTargetPosition;
};

// Wide is the base the painting was framed for; narrower screens pull the camera back (bigger sizes)
// and shift it so the important parts stay in frame.
constexpr Preset kWide{{2.15f, 0, -100}, 3.74f, 5, {0, 0, -100}, 2.71f, 0, 3.35f, {1.5f, 0, -100}, 3.45f,
                       {1.5f, 0, -100}};
constexpr Preset kHD{{2.15f, 0, -100},   3.74f, 5, {1.3f, 0, -100}, 2.71f, 0, 3.75f, {1.5f, 0, -100}, 4.2f,
                     {1.5f, 0.48f, -100}};
constexpr Preset kNarrow{{1.55f, -0.75f, -100}, 4.5f, 6, {1.75f, 0, -100}, 3.71f, 0, 4.69f, {1.5f, 0, -100}, 4.69f,
                         {1.5f, 0, -100}};

// Tablets share the narrow framing. The return after the switch covers a value outside the listed
// ones with the wide base.
const Preset& PresetFor(ScaleManager::RatioType type) {
  switch (type) {
    case ScaleManager::RatioType::Wide:
      return kWide;
    case ScaleManager::RatioType::HD:
      return kHD;
    case ScaleManager::RatioType::Narrow:
    case ScaleManager::RatioType::AndroidTablet:
      return kNarrow;
  }
  return kWide;
}

// Holds where the zoom began; its destination is constant, so only the start needs saving.
struct Zoom {
  bool running = false;
  float elapsed = 0;
  eng::Vec3 fromPosition;
  float fromSize = 0;
};
Zoom zoom;
// Each Init hooks a new frame step; steps from an earlier Init see an old generation and do nothing.
int stepGeneration = 0;

// Quick start, gentle landing: the camera settles onto the zoom target.
float EaseOutQuad(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

// The screen type is read once here, so a later change of it takes effect only at the next Init.
void CameraManager::Init(eng::Camera* mainCamera) {
  const Preset& p = PresetFor(ScaleManager::screenType);
  cameraGamePosition = p.cameraGamePosition;
  gameCameraSize = p.gameCameraSize;
  menuCameraSize = p.menuCameraSize;
  mainMenuCameraPosition = p.mainMenuCameraPosition;
  levelCameraSize = p.levelCameraSize;
  levelCameraX = p.levelCameraX;
  introCameraSize = p.introCameraSize;
  introTargetPosition = p.introTargetPosition;
  outroCameraSize = p.outroCameraSize;
  outroTargetPosition = p.outroTargetPosition;

  zoom = {};
  camera.reset(mainCamera);
  // Raised even when there is no camera, so steps hooked earlier go quiet as well. After a second
  // Init the first step still holds 1 while the counter says 2, and only the newer one moves the
  // zoom; otherwise time would be counted twice.
  const int generation = ++stepGeneration;
  if (!mainCamera) {
    eng::log("CameraManager: no main camera; camera states will be skipped");
    return;
  }
  mainCamera->world().addLateStep([generation](float dt) {
    if (generation == stepGeneration) Step(dt);
  });
}

void CameraManager::Place(eng::Vec3 position, float size) {
  eng::Camera* cam = camera.get();
  if (!cam) return;
  cam->object().setLocalPosition(position);
  cam->orthographicSize = size;
}

// Leaves the camera wherever the zoom had brought it; callers place it afterwards.
void CameraManager::StopZoom() { zoom.running = false; }

void CameraManager::SetMenuState() {
  StopZoom();
  Place(mainMenuCameraPosition, menuCameraSize);
}

void CameraManager::SetGameState() {
  StopZoom();
  Place(cameraGamePosition, gameCameraSize);
}

void CameraManager::SetIntroState() {
  StopZoom();
  Place(introTargetPosition, introCameraSize);
}

// The first stage starts the zoom from the present placement, and calling it again restarts from
// there. The other stage drops the zoom and jumps to the outro framing.
void CameraManager::SetOutroState(bool firstStage) {
  eng::Camera* cam = camera.get();
  if (!cam) return;
  if (firstStage) {
    zoom.running = true;
    zoom.elapsed = 0;
    zoom.fromPosition = cam->object().localPosition();
    zoom.fromSize = cam->orthographicSize;
    return;
  }
  StopZoom();
  // The hook may be unset. It runs before Place so that the final placement comes after the
  // cancelling.
  if (cancelCameraTweens) cancelCameraTweens(*cam);
  Place(outroTargetPosition, outroCameraSize);
}

bool CameraManager::IsZooming() { return zoom.running; }

void CameraManager::Step(float deltaTime) {
  if (!zoom.running) return;
  eng::Camera* cam = camera.get();
  if (!cam) {
    zoom.running = false;
    return;
  }
  // The negated comparison also catches NaN, along with zero and negative steps; infinity needs
  // the second test. Such a frame leaves the zoom paused rather than spoiling elapsed.
  if (!(deltaTime > 0) || !std::isfinite(deltaTime)) return;
  zoom.elapsed += deltaTime;
  const float t = std::min(zoom.elapsed / OUTRO_ZOOM_SECONDS, 1.0f);
  if (t >= 1) {
    // Land exactly on the target, not on whatever the interpolation rounds to.
    zoom.running = false;
    Place(OUTRO_ZOOM_POSITION, OUTRO_ZOOM_SIZE);
    return;
  }
  // Halfway through the time, t = 0.5 gives e = 0.75, so three quarters of the way is already
  // covered.
  const float e = EaseOutQuad(t);
  // Blends from the saved start, not from the current placement, so the path depends on elapsed
  // time and not on how many frames it took.
  cam->object().setLocalPosition(eng::lerp(zoom.fromPosition, OUTRO_ZOOM_POSITION, e));
  cam->orthographicSize = eng::lerp(zoom.fromSize, OUTRO_ZOOM_SIZE, e);
}

}  // namespace mw
