#pragma once
// Value tweens stepped by frames. A tween runs for a whole number of updates; its eased progress goes
// from 0 to 1. Attach tweens to an entity (stepped before its update()) or to a scene.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using Ease = double (*)(double);

namespace ease {
double linear(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubeIn(double t);
double cubeOut(double t);
double cubeInOut(double t);
double expoIn(double t);
double expoOut(double t);
double backIn(double t);
double backOut(double t);
double bounceOut(double t);
double elasticOut(double t);
} // namespace ease

enum class TweenType {
    Persist, // stops at its end and stays attached; start() runs it again
    Looping, // starts over at its end
    OneShot, // detaches itself at its end
};

class Tween {
  public:
    explicit Tween(double frames, TweenType type = TweenType::Persist, std::function<void()> complete = {},
                   Ease ease = nullptr);
    virtual ~Tween() = default;

    TweenType type;
    std::function<void()> complete; // runs each time the tween reaches its end
    bool active = false;

    void start(); // from the beginning
    void cancel() { active = false; }
    // One frame. Returns true when a one-shot tween has ended and wants to be detached.
    bool step();

    double frames() const { return frames_; }
    double elapsed() const { return time_; }
    double percent() const { return frames_ > 0 ? time_ / frames_ : 1; } // linear progress
    double scale() const { return t_; }                                  // eased progress

  protected:
    virtual void started() {}
    virtual void updated() {} // after t_ changed
    void setFrames(double frames) { frames_ = frames; }
    Ease ease_ = nullptr;

  private:
    double frames_ = 1;
    double time_ = 0;
    double t_ = 0;
};

// A number from `from` to `to`; read value().
class NumTween : public Tween {
  public:
    using Tween::Tween;
    void tween(double from, double to, double frames, Ease ease = nullptr);
    double value = 0;

  protected:
    void updated() override;

  private:
    double from_ = 0, range_ = 0;
};

// Drives one or several doubles owned by someone else (who must outlive the tween: attach it to them).
class MultiVarTween : public Tween {
  public:
    using Tween::Tween;
    struct Target {
        double* value;
        double to;
    };
    void tween(std::vector<Target> targets, double frames, Ease ease = nullptr);
    void tween(double& value, double to, double frames, Ease ease = nullptr) {
        tween(std::vector<Target>{{&value, to}}, frames, ease);
    }

  protected:
    void started() override;
    void updated() override;

  private:
    struct Track {
        double* value;
        double from, range, to;
    };
    std::vector<Target> targets_;
    std::vector<Track> tracks_;
};
using VarTween = MultiVarTween;

// Motion around a circle. Angles in degrees; clockwise as seen on screen (y grows downward).
class CircularMotion : public Tween {
  public:
    CircularMotion(TweenType type = TweenType::Persist, std::function<void()> complete = {})
        : Tween(1, type, std::move(complete)) {}
    // Once around in `frames` updates.
    void setMotion(double centerX, double centerY, double radius, double angle, bool clockwise, double frames,
                   Ease ease = nullptr);
    // Once around at `speed` pixels per update (at least one update).
    void setMotionSpeed(double centerX, double centerY, double radius, double angle, bool clockwise,
                        double speed, Ease ease = nullptr);
    double x = 0, y = 0;                    // the current point
    double angle() const { return angle_; } // current angle in degrees

  protected:
    void started() override { updated(); }
    void updated() override;

  private:
    double cx_ = 0, cy_ = 0, radius_ = 0, startRad_ = 0, sweepRad_ = 0, angle_ = 0;
};

// Straight-line motion from one point to another.
class LinearMotion : public Tween {
  public:
    using Tween::Tween;
    void setMotion(double fromX, double fromY, double toX, double toY, double frames, Ease ease = nullptr);
    double x = 0, y = 0;

  protected:
    void updated() override;

  private:
    double fx_ = 0, fy_ = 0, dx_ = 0, dy_ = 0;
};

// Steps a list of tweens; shared by entities and scenes.
void stepTweens(std::vector<std::shared_ptr<Tween>>& tweens);

} // namespace engine
