#pragma once
// The state of keys, mouse and gamepads, sampled once per update.
//
// The shell (or an input script) reports raw events as they come; sample() turns them into the state of
// this update: down, pressed this update, released this update. A press and release that both fall
// between two samples still count: the key reads down and pressed for one update, then released.
// Touch is the mouse: a finger is the left button at the finger's point.
//
// Typed text (the shell's text input) arrives beside the keys: what was typed since the last sample is
// this update's text(). While a text field holds the keyboard (captureKeyboard), the keys are the
// field's alone: every key query, and so every action bound to a key, reads nothing, and a key that was
// held during the capture stays hidden until it is let go, so the Escape that leaves a field never
// reaches the game. The field reads its keys through fieldKeyPressed.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Keys.h"

namespace engine {

class Actions;

enum class MouseButton { Left, Middle, Right };
constexpr int mouseButtonCount = 3;

// Values are SDL_GameController's. Face buttons by position: A bottom, B right, X left, Y top.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Misc1, // the extra button some pads carry (share, capture)
};
constexpr int padButtonCount = 16;

enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight };
constexpr int padAxisCount = 6;
constexpr int padCount = 2; // pads 0 and 1

class Input {
  public:
    // --- Raw events (the shell) -------------------------------------------------------------------------
    void keyEvent(Key key, bool down);
    // The point on the logical screen and on the window.
    void mouseMoved(double logicalX, double logicalY, int windowX, int windowY);
    void mouseButtonEvent(MouseButton button, bool down);
    void touchEvent(bool down, double logicalX, double logicalY, int windowX, int windowY);
    // A pad that goes away lets go of everything it held.
    void padConnected(int pad, bool connected);
    void padButtonEvent(int pad, PadButton button, bool down);
    void padAxisEvent(int pad, PadAxis axis, double value); // clamped to -1..1; NaN is 0
    // Text typed (UTF-8), as the shell's text input reports it.
    void textEvent(std::string_view utf8);
    // Everything up and centred (the window lost the focus, so no release will come).
    void releaseAll();

    // --- Once per update ----------------------------------------------------------------------------------
    void sample();
    // Samples taken so far; the press stamps below count in these.
    std::uint64_t samples() const { return samples_; }

    // --- Queries (the game) -------------------------------------------------------------------------------
    bool keyDown(Key key) const { return key_(key).down && !key_(key).hidden; }
    bool keyPressed(Key key) const { return key_(key).pressed && !key_(key).hidden; }
    bool keyReleased(Key key) const { return key_(key).released && !key_(key).hidden; }
    bool anyKeyDown() const { return keysDown_ > 0; }
    bool anyKeyPressed() const { return anyKeyPressed_; }
    // The sample in which the key was last pressed (0 before any press).
    std::uint64_t keyPressedAt(Key key) const { return key_(key).hidden ? 0 : key_(key).pressedAt; }

    // What was typed since the previous sample (UTF-8).
    const std::string& text() const { return text_; }
    // A text field takes the keyboard (true) or gives it back. The window shell turns its text input
    // on and off to match.
    void captureKeyboard(bool on) { captured_ = on; }
    bool keyboardCaptured() const { return captured_; }
    // The key was pressed in this update, whether or not the keyboard is captured: for the field itself.
    bool fieldKeyPressed(Key key) const { return key_(key).pressed; }

    double mouseX() const { return mouseX_; } // logical screen
    double mouseY() const { return mouseY_; }
    int mouseWindowX() const { return windowX_; } // application window, in pixels
    int mouseWindowY() const { return windowY_; }
    bool mouseDown(MouseButton b = MouseButton::Left) const { return mouse_(b).down; }
    bool mousePressed(MouseButton b = MouseButton::Left) const { return mouse_(b).pressed; }
    bool mouseReleased(MouseButton b = MouseButton::Left) const { return mouse_(b).released; }

    bool padConnected(int pad) const {
        return validPad(pad) && pads_[static_cast<std::size_t>(pad)].connected;
    }
    bool padDown(int pad, PadButton b) const { return padButton_(pad, b).down; }
    bool padPressed(int pad, PadButton b) const { return padButton_(pad, b).pressed; }
    bool padReleased(int pad, PadButton b) const { return padButton_(pad, b).released; }
    std::uint64_t padPressedAt(int pad, PadButton b) const { return padButton_(pad, b).pressedAt; }
    double padAxis(int pad, PadAxis axis) const;

    // The system pointer's hide flag; the window shell shows or hides the pointer to match.
    bool pointerHidden = false;

    // Back to nothing held, nothing sampled (tests, a new run). Binders stay attached.
    void reset();

    static bool validPad(int pad) { return pad >= 0 && pad < padCount; }

  private:
    friend class Actions;
    struct Control {
        bool raw = false;     // as the last event left it
        bool latched = false; // went down since the last sample
        bool down = false;    // this update
        bool pressed = false;
        bool released = false;
        bool hidden = false; // held while the keyboard was captured: not shown until let go
        std::uint64_t pressedAt = 0;
        void event(bool d) {
            if (d && !raw) latched = true;
            raw = d;
        }
        void sample(std::uint64_t now);
        void clear() { raw = latched = false; }
    };
    struct Pad {
        bool connected = false;
        std::array<Control, padButtonCount> buttons{};
        std::array<double, padAxisCount> rawAxes{};
        std::array<double, padAxisCount> axes{};
    };

    static const Control& noControl();
    const Control& key_(Key key) const;
    const Control& mouse_(MouseButton b) const;
    const Control& padButton_(int pad, PadButton b) const;

    std::array<Control, keyCount> keys_{};
    std::array<Control, mouseButtonCount> mouse_buttons_{};
    std::array<Pad, padCount> pads_{};
    double rawMouseX_ = 0, rawMouseY_ = 0, mouseX_ = 0, mouseY_ = 0;
    int rawWindowX_ = 0, rawWindowY_ = 0, windowX_ = 0, windowY_ = 0;
    int keysDown_ = 0;
    bool anyKeyPressed_ = false;
    std::string rawText_, text_;
    bool captured_ = false;
    std::uint64_t samples_ = 0;
    std::vector<Actions*> binders_;
};

// The one input state the shells feed.
Input& input();

} // namespace engine
