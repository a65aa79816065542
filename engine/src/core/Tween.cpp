/*
 * Runs timed changes of values, counted in steps rather than seconds. Starting a tween zeroes its
 * clock and calls the started() hook; each step() adds one to the clock, turns it into a fraction
 * of the length, eases that and calls updated(), where the subclasses turn scale() into numbers or
 * positions. Their setup methods store the range, length and ease first and call start() last.
 * stepTweens() drives a shared list and drops the tweens whose step() returns true.
 */
#include "engine/Tween.h"

#include <cmath>

namespace engine {

namespace ease {
double linear(double t) {
    return t;
}
double sineIn(double t) {
    return 1 - std::cos(t * M_PI / 2);
}
double sineOut(double t) {
    return std::sin(t * M_PI / 2);
}
double sineInOut(double t) {
    return -(std::cos(M_PI * t) - 1) / 2;
}
double quadIn(double t) {
    return t * t;
}
double quadOut(double t) {
    return -t * (t - 2);
}
// The halves meet at .5: .25 * 2 on the left, 1 - .25 * 2 on the right.
double quadInOut(double t) {
    if (t <= .5) return t * t * 2;
    const double u = t - 1;
    return 1 - u * u * 2;
}
double cubeIn(double t) {
    return t * t * t;
}
double cubeOut(double t) {
    const double u = t - 1;
    return 1 + u * u * u;
}
double cubeInOut(double t) {
    if (t <= .5) return t * t * t * 4;
    const double u = t - 1;
    return 1 + u * u * u * 4;
}
// The formula alone would give 2^-10, about .001, at 0, so that end is returned exactly.
double expoIn(double t) {
    return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
}
double expoOut(double t) {
    return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
}
// Dips below 0 before it rises: at t = .5 it gives .25 * (1.35079 - 1.70158), about -.088.
double backIn(double t) {
    return t * t * (2.70158 * t - 1.70158);
}
double backOut(double t) {
    const double u = t - 1;
    return 1 - u * u * (-2.70158 * u - 1.70158);
}
// Four parabolas of one steepness, joined where each reaches 1. At t = 2 / 2.75 the second has u =
// .5 / 2.75, so 7.5625 * u * u is .25, plus .75 makes 1.
double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    double u;
    if (t < 2 / 2.75) return u = t - 1.5 / 2.75, 7.5625 * u * u + .75;
    if (t < 2.5 / 2.75) return u = t - 2.25 / 2.75, 7.5625 * u * u + .9375;
    u = t - 2.625 / 2.75;
    return 7.5625 * u * u + .984375;
}
double elasticOut(double t) {
    if (t == 0 || t == 1) return t;
    return std::pow(2, -10 * t) * std::sin((t - 0.075) * (2 * M_PI) / 0.3) + 1;
}
} // namespace ease

Tween::Tween(double frames, TweenType type, std::function<void()> complete, Ease ease)
    : type(type), complete(std::move(complete)), ease_(ease), frames_(frames) {}

void Tween::start() {
    time_ = 0;
    t_ = 0;
    active = true;
    started();
}

// True tells the caller to drop the tween: a one-shot that has ended and was not started again by
// its completion action. A length of 0 ends on the first step without being divided by.
bool Tween::step() {
    if (!active) return false;
    time_ += 1;
    const bool done = time_ >= frames_;
    const double p = done ? 1 : time_ / frames_;
    // The ends bypass the ease, so a finished tween lands on exactly 1.
    t_ = (ease_ && p > 0 && p < 1) ? ease_(p) : p;
    updated();
    if (!done) return false;
    if (type == TweenType::Looping) {
        // The surplus carries into the next round: with 2.5 frames, the third step ends the round
        // and leaves .5.
        time_ -= frames_;
        if (time_ < 0) time_ = 0;
    } else {
        time_ = frames_;
        // Cleared before the completion action runs, so that action may call start() and keep the
        // tween alive.
        active = false;
    }
    if (complete) complete();
    return type == TweenType::OneShot && !active;
}

void NumTween::tween(double from, double to, double frames, Ease ease) {
    from_ = from;
    range_ = to - from;
    value = from;
    setFrames(frames);
    ease_ = ease;
    start();
}

void NumTween::updated() {
    value = from_ + range_ * scale();
}

// The targets must be stored before start(), which calls started() to read them.
void MultiVarTween::tween(std::vector<Target> targets, double frames, Ease ease) {
    targets_ = std::move(targets);
    setFrames(frames);
    ease_ = ease;
    start();
}

// Start values are read from the variables themselves, so a restart sets out from wherever they
// are now. Null pointers are skipped; the others must stay valid while the tween is stepped.
void MultiVarTween::started() {
    tracks_.clear();
    for (const auto& t : targets_)
        if (t.value) tracks_.push_back({t.value, *t.value, t.to - *t.value, t.to});
}

void MultiVarTween::updated() {
    for (auto& t : tracks_) *t.value = scale() >= 1 ? t.to : t.from + t.range * scale();
}

void CircularMotion::setMotion(double centerX, double centerY, double radius, double angle, bool clockwise,
                               double frames, Ease ease) {
    cx_ = centerX;
    cy_ = centerY;
    radius_ = radius;
    // Degrees counter-clockwise (y up) to radians on a y-down screen.
    startRad_ = -angle * M_PI / 180;
    // With y pointing down, a growing angle turns clockwise, hence the positive sign.
    sweepRad_ = 2 * M_PI * (clockwise ? 1 : -1);
    setFrames(frames);
    ease_ = ease;
    start();
}

void CircularMotion::setMotionSpeed(double centerX, double centerY, double radius, double angle,
                                    bool clockwise, double speed, Ease ease) {
    // Circumference over speed: radius 50 at speed 2 takes about 157 frames. A speed or radius of
    // 0 falls back to one frame.
    double frames = speed > 0 ? (radius * 2 * M_PI) / speed : 1;
    setMotion(centerX, centerY, radius, angle, clockwise, frames > 0 ? frames : 1, ease);
}

void CircularMotion::updated() {
    const double a = startRad_ + sweepRad_ * scale();
    x = cx_ + std::cos(a) * radius_;
    y = cy_ + std::sin(a) * radius_;
    // Back to counter-clockwise degrees in [0, 360): a quarter turn clockwise from 0 gives -90,
    // stored as 270.
    angle_ = std::fmod(-a * 180 / M_PI, 360.0);
    if (angle_ < 0) angle_ += 360;
}

void LinearMotion::setMotion(double fromX, double fromY, double toX, double toY, double frames, Ease ease) {
    fx_ = fromX;
    fy_ = fromY;
    dx_ = toX - fromX;
    dy_ = toY - fromY;
    x = fromX;
    y = fromY;
    setFrames(frames);
    ease_ = ease;
    start();
}

void LinearMotion::updated() {
    x = fx_ + dx_ * scale();
    y = fy_ + dy_ * scale();
}

void stepTweens(std::vector<std::shared_ptr<Tween>>& tweens) {
    if (tweens.empty()) return;
    // A completion action may add or drop tweens, so step a snapshot.
    const std::vector<std::shared_ptr<Tween>> snapshot = tweens;
    // A tween added by a completion action is first stepped on the next call, and one dropped by
    // it is still stepped in this pass.
    for (const auto& t : snapshot) {
        if (t->step()) std::erase(tweens, t);
    }
}

} // namespace engine
