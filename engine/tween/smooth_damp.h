// Critically damped smoothing towards a moving target: the follow-the-finger motion of drags, sliders and
// needles. The caller keeps the velocity between frames.
#pragma once
#include <limits>

#include "engine/core/math.h"

namespace eng {

constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

// Moves current towards target, arriving in roughly smoothTime seconds (clamped to at least 0.0001, so 0 means
// "arrive almost at once"), never faster than maxSpeed, and never past the target. Updates velocity. A
// deltaTime <= 0 leaves current and velocity unchanged.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed = kNoSpeedLimit,
                 float deltaTime = 1.0f / 60.0f);
// The same in 2D and 3D: maxSpeed limits the length of the motion, and the no-overshoot rule acts along it.
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed = kNoSpeedLimit,
                float deltaTime = 1.0f / 60.0f);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed = kNoSpeedLimit,
                float deltaTime = 1.0f / 60.0f);
// Angles in degrees: takes the short way round, so 350 -> 10 turns 20 degrees, not 340.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed = kNoSpeedLimit,
                      float deltaTime = 1.0f / 60.0f);

}  // namespace eng
