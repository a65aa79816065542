#pragma once
// Input scripts: scripted keys, mouse and pads for headless runs and tests.
//
// One line per frame range, `FROM[-TO] TOKEN...`, frames counted from 0; `#` starts a comment. Held for
// every frame of the line (anything a script names and no line holds is up or centred):
//   key:NAME               a key by scancode name (Space, Escape, Left, A, Keypad4, Return, Tab)
//   mouse:X,Y              the mouse on the logical screen (it stays where the last line put it)
//   button:left|right|middle
//   padN:BUTTON            N 0 or 1; a b x y start back guide leftshoulder rightshoulder leftstick
//                          rightstick dpup dpdown dpleft dpright
//   axisN:AXIS=V           leftx lefty rightx righty triggerleft triggerright, V from -1 to 1
// Events, at the first frame of the line:
//   shot[:NAME]            a screenshot after that frame (NAME: letters, digits, '_', '-', '.')
//   window:WxH             the window takes that size before the frame
//   focus                  the window gains the focus before the frame
//   quit                   that frame is the last
//   text:TEXT              TEXT is typed before the frame, percent-escaped: %XX is the byte XX (hex),
//                          so a blank is %20, '#' %23 and '%' itself %25
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

struct ScriptEvent {
    enum class Kind { Shot, Window, Focus, Quit, Text };
    Kind kind;
    std::string name; // shot: "" for the default name; text: the text typed
    int width = 0, height = 0;
};

struct ScriptError {
    int line; // from 1
    std::string message;
};

class InputScript {
  public:
    // Reads a whole script; on any error returns false with one error per bad token or range.
    bool parse(std::string_view text, std::vector<ScriptError>& errors);
    // Reads a file; a file that cannot be read is an error on line 0.
    bool load(const std::string& path, std::vector<ScriptError>& errors);

    // Sets what the script holds in `frame` on `in` (before that frame's sample).
    void apply(std::uint64_t frame, Input& in) const;
    // The events of lines that begin at `frame`, in line order.
    std::vector<ScriptEvent> events(std::uint64_t frame) const;

    bool empty() const { return lines_.empty(); }
    std::uint64_t lastFrame() const; // the last frame any line covers

  private:
    struct Held {
        enum class Kind { Key, Mouse, Button, PadButton, Axis } kind;
        int code = 0; // key, mouse button, pad button or axis
        int pad = 0;
        double x = 0, y = 0; // mouse point, or the axis value in x
    };
    struct Line {
        std::uint64_t from = 0, to = 0;
        std::vector<Held> held;
        std::vector<ScriptEvent> events;
    };
    bool parseToken(std::string_view token, Line& line, std::string& error);

    std::vector<Line> lines_;
    // Every control some line names: these are set every frame, held or not.
    std::vector<Held> named_;
    bool pads_[padCount] = {false, false};
};

} // namespace engine
