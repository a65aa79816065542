#pragma once
// Named input actions bound to keys, gamepad buttons and gamepad axes of pad 0 or pad 1.
//
// An action is active while any control bound to it is held. One control may serve several actions
// (Escape for both "back" and "pause": one press activates both). Consuming an action makes it read
// inactive, for every later reader too, until one of its controls is pressed anew. An axis bound with a
// direction acts as a button that is held while the stick is pushed past its threshold that way.
//
// The binder follows one Input and is brought up to date by that Input's sample(), once per update.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class Actions {
  public:
    explicit Actions(Input& source = input());
    ~Actions();
    Actions(const Actions&) = delete;
    Actions& operator=(const Actions&) = delete;

    void bindKey(const std::string& action, Key key);
    void bindButton(const std::string& action, PadButton button, int pad = 0);
    // direction +1: held while the axis is above +threshold; -1: below -threshold; 0: either way.
    // The threshold is also the dead zone of axis().
    void bindAxis(const std::string& action, PadAxis axis, int pad = 0, int direction = 0,
                  double threshold = 0.2);
    void unbind(const std::string& action);
    void clear();
    bool bound(const std::string& action) const { return actions_.count(action) != 0; }

    // Held and not consumed. With a tolerance t > 0: also pressed no more than t seconds ago, counted in
    // updates at 60 a second (0.03 s: the update of the press and the next one).
    bool isActive(const std::string& action, double toleranceSeconds = 0) const;
    // A bound control was pressed in this update (and the action is not consumed).
    bool pressed(const std::string& action) const;
    void consume(const std::string& action);
    // -1..1 while active: the bound axis pushed furthest past its dead zone, else 1 when a key or button
    // holds it; 0 while inactive.
    double axis(const std::string& action) const;

  private:
    friend class Input;
    enum class Kind { Key, Button, Axis };
    struct Binding {
        Kind kind;
        int code; // scancode, button or axis
        int pad;
        int direction;
        double threshold;
        // For axes, worked out at each sample; keys and buttons read their Input.
        bool axisDown = false;
        std::uint64_t axisPressedAt = 0;
    };
    struct Action {
        std::vector<Binding> bindings;
        bool consumed = false;
    };

    void sampled();    // Input::sample() calls this
    void inputReset(); // Input::reset() calls this
    bool down(const Binding& b) const;
    bool pressedNow(const Binding& b) const;
    std::uint64_t pressedAt(const Binding& b) const;
    double axisValue(const Binding& b) const;
    const Action* find(const std::string& action) const;
    Action& add(const std::string& action, Binding b);

    Input* input_;
    std::unordered_map<std::string, Action> actions_;
    mutable std::unordered_set<std::string> warned_;
};

} // namespace engine
