/*
 * Checks input scripts, whose lines each name a frame or frame range and the controls or events
 * for it. One test runs a table of scripts through errorsOf, which parses each into a fresh
 * InputScript and flattens the errors into one string to compare. The other plays a single script:
 * for each frame, apply feeds an Input, sample makes the result readable, and the queries are
 * compared with a table. Events such as shots and quit are read from the script itself by frame
 * number.
 */
#include <gtest/gtest.h>

#include "engine/input/InputScript.h"

using namespace engine;

namespace {

// Gives one "line: message" row per error, in the order reported, and an empty string for a good
// script. The extra row appears when parse returns true with errors or false without them, so
// every table case checks the return value too.
std::string errorsOf(const std::string& text) {
    InputScript s;
    std::vector<ScriptError> errors;
    const bool ok = s.parse(text, errors);
    std::string out;
    for (const auto& e : errors) out += std::to_string(e.line) + ": " + e.message + "\n";
    if (ok != errors.empty()) out += "parse result disagrees with the errors\n";
    return out;
}

TEST(InputScript, GoodScriptsParseAndBadTokensAreReportedWithTheirLines) {
    const struct {
        const char* text;
        const char* errors; // "" for a good script
    } cases[] = {
        {"", ""},
        {"# only a comment\n\n   \n", ""},
        {"0 key:Space", ""},
        {"0-10 key:Left key:A   # walk left\n", ""},
        {"5-5 mouse:10,20.5 button:left button:right", ""},
        {"3 pad0:a pad1:dpleft pad0:leftshoulder pad1:start pad0:back", ""},
        {"3 axis0:leftx=-1 axis1:lefty=0.25 axis0:leftx=+1", ""},
        {"0 shot shot:title window:800x600 focus quit", ""},
        {"\t7-9\tkey:keypad4\r\n8 key:Return", ""},
        {"0 key:Spacebar", "1: unknown key 'Spacebar'\n"},
        {"0 key:Space\n1 jump\n2 key:Tab", "2: unknown token 'jump'\n"},
        {"x key:Space", "1: bad frame range 'x' (FROM or FROM-TO)\n"},
        {"9-3 key:Space", "1: bad frame range '9-3' (FROM or FROM-TO)\n"},
        {"-3 key:Space", "1: bad frame range '-3' (FROM or FROM-TO)\n"},
        {"1-2-3", "1: bad frame range '1-2-3' (FROM or FROM-TO)\n"},
        {"0 mouse:10", "1: bad mouse point '10' (mouse:X,Y)\n"},
        {"0 mouse:a,b", "1: bad mouse point 'a,b' (mouse:X,Y)\n"},
        {"0 button:centre", "1: unknown mouse button 'centre'\n"},
        {"0 pad2:a", "1: unknown token 'pad2:a'\n"},
        {"0 pad0:z", "1: unknown pad button 'z'\n"},
        {"0 axis0:leftx=1.5", "1: axis value out of -1..1 in 'axis0:leftx=1.5'\n"},
        {"0 axis0:leftx", "1: bad axis 'leftx' (axisN:AXIS=V)\n"},
        {"0 axis0:leftz=0", "1: unknown axis 'leftz'\n"},
        {"0 axis0:leftx=nan", "1: bad axis 'leftx=nan' (axisN:AXIS=V)\n"},
        {"0 shot:../../etc", "1: bad shot name '../../etc'\n"},
        {"0 shot:", "1: bad shot name ''\n"},
        {"0 window:800", "1: bad window size '800' (window:WxH)\n"},
        {"0 window:-1x5", "1: bad window size '-1x5' (window:WxH)\n"},
        {"0 text:a%26b%3Dc text:%25%20%23", ""},
        {"0 text:", "1: bad text '' (text:TEXT, %XX escapes)\n"},
        {"0 text:50%", "1: bad text '50%' (text:TEXT, %XX escapes)\n"},
        {"0 text:%2", "1: bad text '%2' (text:TEXT, %XX escapes)\n"},
        {"0 text:%zz", "1: bad text '%zz' (text:TEXT, %XX escapes)\n"},
        {"# header\n0 key:Up\n\n3 key:Nope pad0:q\n4 focus:now", // every error, each with its line
         "4: unknown key 'Nope'\n4: unknown pad button 'q'\n5: unknown token 'focus:now'\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorsOf(c.text), c.errors) << c.text;
}

TEST(InputScript, LinesHoldTheirControlsForTheirFramesAndEventsComeOnTheFirst) {
    InputScript s;
    std::vector<ScriptError> errors;
    // Ranges include both ends, so frame 2 belongs to the first two lines and must hold Space and
    // Left together.
    ASSERT_TRUE(s.parse("0-2 key:Space mouse:10,20 shot:start\n"
                        "2-3 key:Left pad1:a axis0:leftx=-0.5 button:left\n"
                        "5 window:640x480 focus quit\n",
                        errors));
    EXPECT_EQ(s.lastFrame(), 5u);
    Input in;
    const struct {
        bool space, left, padA, mouse;
        double axis, mouseX;
    } frames[] = {
        {true, false, false, false, 0, 10},  {true, false, false, false, 0, 10},
        {true, true, true, true, -0.5, 10},  {false, true, true, true, -0.5, 10},
        {false, false, false, false, 0, 10}, // the mouse stays where the last line put it
        {false, false, false, false, 0, 10},
    };
    for (std::uint64_t f = 0; f < std::size(frames); ++f) {
        s.apply(f, in);
        in.sample();
        EXPECT_EQ(in.keyDown(Key::Space), frames[f].space) << f;
        EXPECT_EQ(in.keyDown(Key::Left), frames[f].left) << f;
        EXPECT_EQ(in.padDown(1, PadButton::A), frames[f].padA) << f;
        EXPECT_EQ(in.mouseDown(), frames[f].mouse) << f;
        EXPECT_DOUBLE_EQ(in.padAxis(0, PadAxis::LeftX), frames[f].axis) << f;
        EXPECT_DOUBLE_EQ(in.mouseX(), frames[f].mouseX) << f;
    }
    // Pad 0 was used for an axis alone and pad 1 for a button alone; either connects a pad, and
    // both stay connected after their line has ended.
    EXPECT_TRUE(in.padConnected(0));
    EXPECT_TRUE(in.padConnected(1));

    ASSERT_EQ(s.events(0).size(), 1u);
    EXPECT_EQ(s.events(0)[0].name, "start");
    EXPECT_TRUE(s.events(1).empty()); // only at the first frame of the line
    const auto five = s.events(5);
    ASSERT_EQ(five.size(), 3u);
    EXPECT_EQ(five[0].kind, ScriptEvent::Kind::Window);
    EXPECT_EQ(five[0].width, 640);
    EXPECT_EQ(five[0].height, 480);
    EXPECT_EQ(five[1].kind, ScriptEvent::Kind::Focus);
    EXPECT_EQ(five[2].kind, ScriptEvent::Kind::Quit);

    // A failed parse leaves nothing to play, and an unreadable file is an error of its own.
    EXPECT_FALSE(s.parse("0 key:Space\n1 bogus", errors));
    EXPECT_TRUE(s.empty());
    // Drops the failed parse's error, so the count below is load's alone.
    errors.clear();
    EXPECT_FALSE(s.load("/nonexistent/script.txt", errors));
    ASSERT_EQ(errors.size(), 1u);
    // Script lines start at 1, so 0 marks an error that belongs to no line.
    EXPECT_EQ(errors[0].line, 0);
}

} // namespace
