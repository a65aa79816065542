#pragma once
// The player's hands: the keys and the mouse of one frame, given to the game as the raw events a keyboard
// and a mouse raise, which the shell samples into the frame's input exactly as it does an input script's.
//
// The decisions ask for gestures (a click at a point of the level, a tap or a hold of Space, a tap of an
// arrow key); the hands play each over the frames it needs. A click is three frames: the mouse moves there
// (which shows the pointer again after Space hid it), the button goes down, the button comes up. Its point
// is kept in level coordinates and put on the screen anew each frame, so a moving camera does not move it.
#include <cstdint>
#include <optional>

#include "Sight.h"
#include "engine/input/Keys.h"

namespace autoplay {

struct Pad {
    bool up = false, down = false, left = false, right = false, space = false;
    bool button = false;
    double mouseX = 0, mouseY = 0; // on the logical screen
};

class Hands {
  public:
    // A click at a point of the level; replaces a click not yet pressed.
    void click(double worldX, double worldY);
    bool clicking() const { return clickStep_ > 0; }
    // The mouse button held with the pointer on a point of the level (a bow drawn at a foe), until let go;
    // the first frame only moves the pointer there.
    void holdMouse(double worldX, double worldY);
    void letGoMouse() { mouseHold_ = 0; }
    bool holdingMouse() const { return mouseHold_ > 0; }
    // Space for one frame, then let go for one.
    void tapSpace();
    // Space held from now on (false: let go).
    void holdSpace(bool on) { holdSpace_ = on; }
    bool holdingSpace() const { return holdSpace_; }
    // An arrow key for one frame.
    enum class Arrow { Up, Down, Left, Right };
    void tapArrow(Arrow a);
    // Everything let go, every gesture dropped.
    void release();

    // Whether a point of the screen takes a click that reaches the level (not one of the HUD's buttons).
    static bool clickable(const Sight& s, double screenX, double screenY);

    // The pad of the next frame, and the frames since the last click was pressed.
    Pad frame(const Sight& s);
    std::uint64_t framesSinceClick() const { return sinceClick_; }
    std::optional<std::pair<double, double>> clickTarget() const {
        if (!clickStep_) return std::nullopt;
        return std::make_pair(clickX_, clickY_);
    }

    // While set, a click is not pressed but taken as a step of the arrow keys toward its point (the hero
    // stands on a camp fire it does not mean to sit at: a press there sits it down).
    void holdPresses(bool on) { holdPresses_ = on; }

    // Gives the pad to the game's input.
    static void apply(const Pad& pad);

  private:
    int clickStep_ = 0; // 3: move, 2: press, 1: release
    double clickX_ = 0, clickY_ = 0;
    int spaceTap_ = 0; // 2: down, 1: up
    bool holdSpace_ = false;
    bool holdPresses_ = false;
    int mouseHold_ = 0; // 1: moving there, 2: held
    double holdX_ = 0, holdY_ = 0;
    std::optional<Arrow> arrow_;
    Pad last_;
    std::uint64_t sinceClick_ = 1000;
};

} // namespace autoplay
