// Where the one orthographic camera sits, and how much it shows, in each state of the application
// (start screen, level list, story level, intro, outro), per screen class. Positions are the camera
// object's local position; sizes are orthographic half-heights in world units.
//
// The fields hold the Wide values until Init, which replaces them with the values of the screen
// class ScaleManager chose. Level select reads the menu and level-list fields for its own moves.
#pragma once
#include <functional>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/weak.h"
#include "game/app/scale_manager.h"

namespace mw {

class CameraManager {
 public:
  CameraManager() = delete;

  // The outro's first stage: a slow zoom onto this point.
  static constexpr eng::Vec3 OUTRO_ZOOM_POSITION{0.86f, 2.2f, -100};
  static constexpr float OUTRO_ZOOM_SIZE = 3;
  static constexpr float OUTRO_ZOOM_SECONDS = 2;

  static inline eng::Vec3 cameraGamePosition{2.15f, 0, -100};
  static inline float gameCameraSize = 3.74f;
  static inline float menuCameraSize = 5;
  static inline eng::Vec3 mainMenuCameraPosition{0, 0, -100};
  static inline float levelCameraSize = 2.71f;
  static inline float levelCameraX = 0;
  static inline float introCameraSize = 3.35f;
  static inline eng::Vec3 introTargetPosition{1.5f, 0, -100};
  static inline float outroCameraSize = 3.45f;
  static inline eng::Vec3 outroTargetPosition{1.5f, 0, -100};
  // The main camera; reads null once its object is gone, and every state change is then skipped.
  static inline eng::Weak<eng::Camera> camera;

  // Kills the tweens other modules run on the camera (level select's moves), for the outro's cut. Set
  // by the application once it has a tween facility; unset, only this class's own zoom is stopped.
  static inline std::function<void(eng::Camera&)> cancelCameraTweens;

  // Remembers the main camera, takes the values of ScaleManager::screenType, and hooks the outro zoom
  // into the camera world's frame step.
  static void Init(eng::Camera* mainCamera);

  // Each of these places the camera at once and stops the outro zoom if it is running, so a zoom
  // cannot drag the camera away from a state set after it.
  static void SetMenuState();
  static void SetGameState();
  static void SetIntroState();
  // First stage: zooms from where the camera is to OUTRO_ZOOM_POSITION and OUTRO_ZOOM_SIZE over
  // OUTRO_ZOOM_SECONDS. Otherwise: cancels the camera's motion and cuts to the outro target.
  static void SetOutroState(bool firstStage);

  // True while the outro zoom is under way.
  static bool IsZooming();

 private:
  static void Place(eng::Vec3 position, float size);
  static void StopZoom();
  static void Step(float deltaTime);
};

}  // namespace mw
