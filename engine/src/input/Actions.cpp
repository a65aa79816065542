/*
 * Lets a game ask about named actions instead of single keys, pad buttons and axes. Each name
 * holds a list of bindings, and an action counts as on when one of them is down and it hasn't been
 * consumed. The object registers itself with its Input, which calls sampled() at the end of each
 * sample and inputReset() on a reset, so answers change only then or when bindings or consumption
 * do. The Input must outlive it, because the destructor takes it off the Input's list.
 */
#include "engine/input/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

Actions::Actions(Input& source) : input_(&source) {
    input_->binders_.push_back(this);
}

Actions::~Actions() {
    auto& list = input_->binders_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Creates the action on its first binding; later ones add to it, so several controls can drive one
// name.
Actions::Action& Actions::add(const std::string& action, Binding b) {
    Action& a = actions_[action];
    a.bindings.push_back(b);
    return a;
}

void Actions::bindKey(const std::string& action, Key key) {
    add(action, {Kind::Key, static_cast<int>(key), 0, 0, 0});
}

void Actions::bindButton(const std::string& action, PadButton button, int pad) {
    if (!Input::validPad(pad)) {
        log::warn("input: action \"", action, "\" bound to pad ", pad, ", which does not exist");
        return;
    }
    add(action, {Kind::Button, static_cast<int>(button), pad, 0, 0});
}

void Actions::bindAxis(const std::string& action, PadAxis axis, int pad, int direction, double threshold) {
    if (!Input::validPad(pad)) {
        log::warn("input: action \"", action, "\" bound to pad ", pad, ", which does not exist");
        return;
    }
    // Axis values end at 1 and must exceed the threshold, so a threshold of 1 could never be
    // passed; 0.99 is the most allowed. NaN or infinity becomes 0.2.
    const double t = std::isfinite(threshold) ? std::clamp(threshold, 0.0, 0.99) : 0.2;
    add(action, {Kind::Axis, static_cast<int>(axis), pad, direction > 0 ? 1 : (direction < 0 ? -1 : 0), t});
}

void Actions::unbind(const std::string& action) {
    actions_.erase(action);
}
void Actions::clear() {
    actions_.clear();
}

// Each unknown name is warned about once, even when it is asked for at every update.
const Actions::Action* Actions::find(const std::string& action) const {
    auto it = actions_.find(action);
    if (it != actions_.end()) return &it->second;
    // A misspelt name would otherwise be silently dead.
    if (warned_.insert(action).second) log::warn("input: no action named \"", action, "\"");
    return nullptr;
}

// Keys and buttons are asked of the Input, but an axis has no pressed state there, so sampled()
// keeps one in the binding. A newly bound axis therefore reads as up until the next sample.
bool Actions::down(const Binding& b) const {
    switch (b.kind) {
    case Kind::Key:
        return input_->keyDown(static_cast<Key>(b.code));
    case Kind::Button:
        return input_->padDown(b.pad, static_cast<PadButton>(b.code));
    case Kind::Axis:
        return b.axisDown;
    }
    return false;
}

std::uint64_t Actions::pressedAt(const Binding& b) const {
    switch (b.kind) {
    case Kind::Key:
        return input_->keyPressedAt(static_cast<Key>(b.code));
    case Kind::Button:
        return input_->padPressedAt(b.pad, static_cast<PadButton>(b.code));
    case Kind::Axis:
        return b.axisPressedAt;
    }
    return 0;
}

// The last test matters before the first sample, when a press number of 0 would equal the counter.
bool Actions::pressedNow(const Binding& b) const {
    return down(b) && pressedAt(b) == input_->samples() && input_->samples() > 0;
}

// Gives the value unscaled once it is past the threshold, else 0. With threshold 0.2 and direction
// -1, -0.5 gives -0.5, while -0.2 and 0.5 give 0.
double Actions::axisValue(const Binding& b) const {
    const double v = input_->padAxis(b.pad, static_cast<PadAxis>(b.code));
    switch (b.direction) {
    case 1:
        return v > b.threshold ? v : 0;
    case -1:
        return v < -b.threshold ? v : 0;
    default:
        return std::fabs(v) > b.threshold ? v : 0;
    }
}

// Each axis is brought up to date before pressedNow() reads it. An axis going from 0.1 to 0.5 at
// sample 7 gets press number 7; at sample 8 it is still down but no longer fresh.
void Actions::sampled() {
    const std::uint64_t now = input_->samples();
    for (auto& [name, a] : actions_) {
        bool fresh = false;
        for (Binding& b : a.bindings) {
            if (b.kind == Kind::Axis) {
                const bool was = b.axisDown;
                b.axisDown = axisValue(b) != 0;
                if (b.axisDown && !was) b.axisPressedAt = now;
            }
            fresh = fresh || pressedNow(b);
        }
        // A press after the consumption gives the action back.
        if (fresh) a.consumed = false;
    }
}

// The sample counter starts afresh too, so an old press number could be larger than it and make
// the age in isActive() wrap round.
void Actions::inputReset() {
    for (auto& [name, a] : actions_) {
        a.consumed = false;
        for (Binding& b : a.bindings) b.axisDown = false, b.axisPressedAt = 0;
    }
}

// Without a tolerance this is true for as long as a binding is held. With one, the binding must be
// down and its press recent enough, counted in samples.
bool Actions::isActive(const std::string& action, double toleranceSeconds) const {
    const Action* a = find(action);
    if (!a || a->consumed) return false;
    const bool tolerant = toleranceSeconds > 0;
    // The small addition makes up for rounding: 0.29 seconds at 100 updates per second comes out
    // just under 29.
    const double window = toleranceSeconds * Engine::updatesPerSecond + 1e-9;
    for (const Binding& b : a->bindings) {
        if (!down(b)) continue;
        if (!tolerant) return true;
        const double age = static_cast<double>(input_->samples() - pressedAt(b));
        if (age <= window) return true;
    }
    return false;
}

bool Actions::pressed(const std::string& action) const {
    const Action* a = find(action);
    if (!a || a->consumed) return false;
    return std::any_of(a->bindings.begin(), a->bindings.end(),
                       [&](const Binding& b) { return pressedNow(b); });
}

// Silences the action, even while its control stays held, until sampled() sees a new press.
void Actions::consume(const std::string& action) {
    auto it = actions_.find(action);
    if (it == actions_.end()) {
        find(action); // warns once
        return;
    }
    it->second.consumed = true;
}

// The axis furthest from 0 wins and keeps its sign, so -0.6 beats 0.4. A held key or button counts
// as 1 only if no axis is past its threshold.
double Actions::axis(const std::string& action) const {
    const Action* a = find(action);
    if (!a || a->consumed) return 0;
    double best = 0;
    bool held = false;
    for (const Binding& b : a->bindings) {
        if (!down(b)) continue;
        if (b.kind != Kind::Axis) {
            held = true;
            continue;
        }
        const double v = axisValue(b);
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best != 0 ? best : (held ? 1 : 0);
}

} // namespace engine
