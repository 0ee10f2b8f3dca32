/*
 * Turns a tween's progress t into an eased fraction and maps curves to and from their names.
 * evaluate() settles the ends first and then picks a formula, with the helpers above it supplying
 * the shared shapes. Many Out curves are the In curve run backwards, 1 - in(1 - t), and inOut()
 * joins the two at half size. Back and elastic curves can leave the range 0 to 1 on the way, so
 * callers must not assume a bounded result.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace eng {

namespace {

constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas with the same steepness, each shifted to its own centre and floor. Since n is d
// squared, each piece reaches 1 where it meets the next: at t = 2/d the second is 0.5/d from its
// centre, giving 0.25 + 0.75. At t = 0.5 the result is 0.765625.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic amplitude a and period p as game tween libraries take them: amplitudes below 1 become 1 with the
// phase shift of a quarter period; larger ones shift the phase so the curve still passes through 0 and 1.
float elasticShift(float& a, float p) {
  // a is a reference because the caller must go on with the raised amplitude. Both branches agree
  // at a = 1, where asin(1) is a quarter turn.
  if (a < 1) {
    a = 1;
    return p / 4;
  }
  return p / kTwoPi * std::asin(1 / a);
}

float inElastic(float t, float a, float p) {
  // The formula does not reach 0 by itself: at t = 0 the power is still 2^-10, about 0.001, so the
  // ends are returned directly.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float s = elasticShift(a, p);
  t -= 1;
  return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
}

float outElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float s = elasticShift(a, p);
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float inOutElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float s = elasticShift(a, p);
  // Maps t to -1..1. Both halves give 0.5 at the middle because the shift makes a * sin(s * kTwoPi
  // / p) equal 1.
  t = t * 2 - 1;
  if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1;
}

// The second half is the first turned by 180 degrees. With inPow2, t = 0.25 gives 0.125 and t =
// 0.75 gives 0.875.
float inOut(float t, float (*in)(float)) { return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f; }

float inPow2(float t) { return t * t; }
float inPow3(float t) { return t * t * t; }
float inPow4(float t) { return t * t * t * t; }
float inPow5(float t) { return t * t * t * t * t; }
// The max keeps a negative number out of sqrt, which would return NaN.
float inCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float inExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }

struct Named {
  Ease ease;
  std::string_view name;
};
// The size must match the list: spare entries would be zero-filled with an empty name, which
// easeFromName("") would then match.
constexpr std::array<Named, 32> kNames{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"}, {Ease::Shake, "Shake"},
}};

}  // namespace

// s is the overshoot for the back curves and the amplitude for the elastic ones; other curves
// ignore it. Only elastic curves read period, and zero or less selects their default.
float evaluate(Ease ease, float t, float s, float period) {
  // Exact ends for every curve, so a finished tween lands on its end value to the last bit.
  if (!(t > 0)) return 0;
  if (t >= 1) return ease == Ease::Shake ? 0 : 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
      return inPow2(t);
    case Ease::OutQuad:
      return 1 - inPow2(1 - t);
    case Ease::InOutQuad:
      return inOut(t, inPow2);
    case Ease::InCubic:
      return inPow3(t);
    case Ease::OutCubic:
      return 1 - inPow3(1 - t);
    case Ease::InOutCubic:
      return inOut(t, inPow3);
    case Ease::InQuart:
      return inPow4(t);
    case Ease::OutQuart:
      return 1 - inPow4(1 - t);
    case Ease::InOutQuart:
      return inOut(t, inPow4);
    case Ease::InQuint:
      return inPow5(t);
    case Ease::OutQuint:
      return 1 - inPow5(1 - t);
    case Ease::InOutQuint:
      return inOut(t, inPow5);
    case Ease::InExpo:
      return inExpo(t);
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t;
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    case Ease::InCirc:
      return inCirc(t);
    case Ease::OutCirc:
      return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
      return inOut(t, inCirc);
    case Ease::InBack:
      // Negative while t < s / (s + 1), which is the pull back before the start. With s = 1, t =
      // 0.25 gives -0.03125; with s = 0 this is a plain cubic.
      return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      // u runs from 0 to 2, one unit per half. Both halves give 0.5 at u = 1 whatever k is.
      float k = s * 1.525f, u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((k + 1) * u - k));
      u -= 2;
      return 0.5f * (u * u * ((k + 1) * u + k) + 2);
    }
    case Ease::InElastic:
      return inElastic(t, s, period > 0 ? period : 0.3f);
    case Ease::OutElastic:
      return outElastic(t, s, period > 0 ? period : 0.3f);
    case Ease::InOutElastic:
      return inOutElastic(t, s, period > 0 ? period : 0.45f);
    case Ease::InBounce:
      return 1 - outBounce(1 - t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - outBounce(1 - t * 2)) * 0.5f : outBounce(t * 2 - 1) * 0.5f + 0.5f;
    case Ease::Shake:
      // One full sine wave: 1 at a quarter, 0 at half, -1 at three quarters. It ends where it
      // began, hence the 0 returned for t >= 1.
      return std::sin(kTwoPi * t);
  }
  return t;
}

// The match is exact and case-sensitive; an unknown name gives nullopt, leaving the fallback to
// the caller.
std::optional<Ease> easeFromName(std::string_view name) {
  for (const Named& n : kNames)
    if (n.name == name) return n.ease;
  return std::nullopt;
}

std::string_view easeName(Ease ease) {
  for (const Named& n : kNames)
    if (n.ease == ease) return n.name;
  // An ease absent from kNames is reported as Linear, so it does not survive a round trip through
  // its name.
  return "Linear";
}

}  // namespace eng
