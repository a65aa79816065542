/*
 * Collects device events as they arrive and turns them into a steady state once per update. The
 * event methods change only raw values; sample() then works out what is down, pressed and
 * released, copies positions and axes, and tells the registered Actions last. Queries between two
 * samples thus agree with each other.
 */
#include "engine/input/Input.h"

#include <cmath>

#include "engine/Math.h"
#include "engine/input/Actions.h"

namespace engine {
// Stands in for a code out of range, so the lookups can return a reference without a null case.
const Input::Control& Input::noControl() {
    static const Control c;
    return c;
}

void Input::Control::sample(std::uint64_t now) {
    const bool was = down;
    // A tap that began and ended between two samples reads down for this one update.
    down = raw || latched;
    // A latched control counts as pressed even if it was already down, so letting go and pressing
    // again between two samples is a new press. A short tap reads down and pressed in one sample,
    // then released in the next.
    pressed = latched || (down && !was);
    released = was && !down;
    if (pressed) pressedAt = now;
    latched = false;
}

// Code 0 is refused along with those out of range, so it never reads as down.
void Input::keyEvent(Key key, bool down) {
    const int k = static_cast<int>(key);
    if (k <= 0 || k >= keyCount) return;
    keys_[static_cast<std::size_t>(k)].event(down);
}

void Input::mouseMoved(double logicalX, double logicalY, int windowX, int windowY) {
    rawMouseX_ = std::isfinite(logicalX) ? logicalX : 0;
    rawMouseY_ = std::isfinite(logicalY) ? logicalY : 0;
    rawWindowX_ = windowX;
    rawWindowY_ = windowY;
}

void Input::mouseButtonEvent(MouseButton button, bool down) {
    const int b = static_cast<int>(button);
    if (b < 0 || b >= mouseButtonCount) return;
    mouse_buttons_[static_cast<std::size_t>(b)].event(down);
}

void Input::touchEvent(bool down, double logicalX, double logicalY, int windowX, int windowY) {
    mouseMoved(logicalX, logicalY, windowX, windowY);
    mouseButtonEvent(MouseButton::Left, down);
}

// No release events can be counted on from a pad that is gone, so its buttons and axes are let go
// here. The axes read 0 from the next sample on.
void Input::padConnected(int pad, bool connected) {
    if (!validPad(pad)) return;
    Pad& p = pads_[static_cast<std::size_t>(pad)];
    p.connected = connected;
    if (!connected) {
        for (Control& c : p.buttons) c.clear();
        p.rawAxes.fill(0);
    }
}

void Input::padButtonEvent(int pad, PadButton button, bool down) {
    const int b = static_cast<int>(button);
    if (!validPad(pad) || b < 0 || b >= padButtonCount) return;
    pads_[static_cast<std::size_t>(pad)].buttons[static_cast<std::size_t>(b)].event(down);
}

void Input::padAxisEvent(int pad, PadAxis axis, double value) {
    const int a = static_cast<int>(axis);
    if (!validPad(pad) || a < 0 || a >= padAxisCount) return;
    pads_[static_cast<std::size_t>(pad)].rawAxes[static_cast<std::size_t>(a)] =
        std::isnan(value) ? 0 : clamp(value, -1, 1);
}

void Input::textEvent(std::string_view utf8) {
    rawText_.append(utf8);
}

// Lets go of every control but keeps pad connections, the pointer's place and waiting text.
void Input::releaseAll() {
    for (Control& c : keys_) c.clear();
    for (Control& c : mouse_buttons_) c.clear();
    for (Pad& p : pads_) {
        for (Control& c : p.buttons) c.clear();
        p.rawAxes.fill(0);
    }
}

void Input::sample() {
    // Counted up first, so the first sample is number 1.
    ++samples_;
    keysDown_ = 0;
    anyKeyPressed_ = false;
    for (Control& c : keys_) {
        const bool wasHidden = c.hidden;
        c.sample(samples_);
        // A key down during capture stays hidden until it is let go, even if capture ends sooner.
        // Held from sample 5 to 8 with capture ending at 6, it is never counted as down, and its
        // release at 9 is dropped.
        if (captured_ && c.down) c.hidden = true;
        if (!c.down) c.hidden = false;
        if (wasHidden) c.released = false; // the game never saw it go down
        if (c.hidden) continue;
        keysDown_ += c.down ? 1 : 0;
        anyKeyPressed_ = anyKeyPressed_ || c.pressed;
    }
    // The text collected since the last sample lasts for this update only; the swap lets both
    // strings reuse their storage.
    text_.swap(rawText_);
    rawText_.clear();
    for (Control& c : mouse_buttons_) c.sample(samples_);
    for (Pad& p : pads_) {
        for (Control& c : p.buttons) c.sample(samples_);
        p.axes = p.rawAxes;
    }
    mouseX_ = rawMouseX_;
    mouseY_ = rawMouseY_;
    windowX_ = rawWindowX_;
    windowY_ = rawWindowY_;
    // Comes last because the actions read the state just sampled.
    for (Actions* a : binders_) a->sampled();
}

const Input::Control& Input::key_(Key key) const {
    const int k = static_cast<int>(key);
    return k > 0 && k < keyCount ? keys_[static_cast<std::size_t>(k)] : noControl();
}

const Input::Control& Input::mouse_(MouseButton button) const {
    const int b = static_cast<int>(button);
    return b >= 0 && b < mouseButtonCount ? mouse_buttons_[static_cast<std::size_t>(b)] : noControl();
}

const Input::Control& Input::padButton_(int pad, PadButton button) const {
    const int b = static_cast<int>(button);
    if (!validPad(pad) || b < 0 || b >= padButtonCount) return noControl();
    return pads_[static_cast<std::size_t>(pad)].buttons[static_cast<std::size_t>(b)];
}

double Input::padAxis(int pad, PadAxis axis) const {
    const int a = static_cast<int>(axis);
    if (!validPad(pad) || a < 0 || a >= padAxisCount) return 0;
    return pads_[static_cast<std::size_t>(pad)].axes[static_cast<std::size_t>(a)];
}

// Assigning a new Input would lose the list of registered Actions, so it is set aside and put
// back. The object stays at its address, which keeps their pointers to it valid.
void Input::reset() {
    std::vector<Actions*> binders = std::move(binders_);
    *this = Input();
    binders_ = std::move(binders);
    for (Actions* a : binders_) a->inputReset();
}

Input& input() {
    static Input instance;
    return instance;
}

} // namespace engine
