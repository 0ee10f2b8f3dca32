/*
 * Advances a value by one frame of a damped spring, using an approximated exponential for the
 * decay. The scalar version writes the formula out, the 2D and 3D versions share a template, and
 * angles are reduced to the scalar case. The caller's velocity is the only state carried between
 * calls, so each moving value needs its own.
 */
#include "engine/tween/smooth_damp.h"

#include <algorithm>

namespace eng {

namespace {

// The spring's decay over one step, exp(-omega * dt), by its cheap rational approximation.
float decay(float omega, float dt) {
  float x = omega * dt;
  return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
  // Written as a negation so that a NaN dt also returns here.
  if (!(dt > 0)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float e = decay(omega, dt);
  float goal = target;
  // Limiting the distance considered limits the speed: the spring never sees more than maxSpeed * smoothTime.
  float maxChange = maxSpeed * smoothTime;
  float change = std::clamp(current - target, -maxChange, maxChange);
  // The spring aims at a nearer target that matches the limited change, while goal keeps the real
  // one for the overshoot test. From 0 to 100 with maxSpeed 10 and smoothTime 0.5, change is -5
  // and the spring aims at 5.
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  if ((goal - current > 0) == (output > goal)) {  // passed the goal: stop on it
    output = goal;
    velocity = 0;
  }
  return output;
}

namespace {

template <class V>
V smoothDampVector(V current, V target, V& velocity, float smoothTime, float maxSpeed, float dt) {
  if (!(dt > 0)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float e = decay(omega, dt);
  V goal = target;
  V change = current - target;
  float maxChange = maxSpeed * smoothTime;
  float len = change.length();
  // Scaling the whole vector keeps its direction; limiting each axis alone would bend the motion.
  if (len > maxChange) change = change * (maxChange / len);
  target = current - change;
  V temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * e;
  V output = target + (change + temp) * e;
  V toGoal = goal - current, past = output - goal;
  // A positive dot product means the output lies beyond the goal, seen from where the step began.
  float dot = toGoal.x * past.x + toGoal.y * past.y;
  if constexpr (requires { past.z; }) dot += toGoal.z * past.z;
  if (dot > 0) {
    output = goal;
    velocity = V{};
  }
  return output;
}

}  // namespace

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float dt) {
  return smoothDampVector(current, target, velocity, smoothTime, maxSpeed, dt);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float dt) {
  return smoothDampVector(current, target, velocity, smoothTime, maxSpeed, dt);
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
  // The target is restated relative to current, so 350 to 10 becomes 350 to 370 and the result may
  // pass 360 instead of wrapping.
  return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, maxSpeed, dt);
}

}  // namespace eng
