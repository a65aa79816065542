// The layout rules, and every screen of the walk keeping them at the two common window sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Entity.h"
#include "testing/LayoutCheck.h"
#include "testing/ScreenWalk.h"

// Tries the layout check on hand-made draw logs with known faults, then on the logs of a walk
// through the game's screens at two window sizes. Two small helpers build the draw records, and a
// case lists the fault strings it expects. The type names of the two entities here appear in those
// strings, so renaming one breaks the cases. In the walk, the shot brings its own log, size and
// rules, and whatever the check returns must be nothing.
struct Caption : engine::Entity {};
struct Panel : engine::Entity {};

namespace {

using engine::DrawBox;
using engine::DrawLog;
using engine::DrawRecord;

DrawRecord text(const std::string& s, DrawBox box, const engine::Entity* owner, int outline = 0) {
    DrawRecord r;
    r.kind = DrawRecord::Kind::Text;
    r.text = s;
    r.box = box;
    r.owner = owner;
    r.outline = outline;
    return r;
}
// The face is the inner part a caption must stay on: here a plate 62 wide has a face 48 wide that
// starts 7 px in.
DrawRecord plate(DrawBox box, DrawBox face, const engine::Entity* owner) {
    DrawRecord r;
    r.box = box;
    r.face = face;
    r.owner = owner;
    return r;
}

TEST(LayoutCheck, Rules) {
    const Caption a, b;
    const Panel p;
    struct Case {
        const char* what;
        std::vector<DrawRecord> draws;
        layout::Rules rules;
        std::vector<std::string> faults;
    };
    // Boxes are half open: a text at y 10 with height 6 ends at 16, so one starting at 16 does not
    // overlap it. An outline counts against the other text's glyphs but not against its outline:
    // glyphs on rows 10 to 16 are hit by an outline on row 16, while with height 5 both outlines
    // share row 15 and no fault is reported.
    const Case cases[] = {
        {"inside, apart", {text("one", {10, 10, 20, 6}, &a), text("two", {10, 16, 20, 6}, &b)}, {}, {}},
        {"past the right edge",
         {text("far", {310, 10, 20, 6}, &a)},
         {},
         {"\"far\" (Caption) [310,10 20x6] leaves the screen"}},
        {"a scrolling text may", {text("far", {310, 10, 20, 6}, &a)}, {{}, {"far"}}, {}},
        {"one row into another",
         {text("240", {10, 10, 11, 7}, &a), text("Stam", {10, 16, 16, 6}, &b)},
         {},
         {"\"240\" (Caption) [10,10 11x7] overlaps \"Stam\" (Caption) [10,16 16x6]"}},
        {"the next row's outline on the glyphs above",
         {text("240", {10, 10, 11, 7}, &a, 1), text("Stam", {10, 17, 16, 6}, &b, 1)},
         {},
         {"\"240\" (Caption) [10,10 11x7] overlaps \"Stam\" (Caption) [10,17 16x6]"}},
        {"rows that share an outline row",
         {text("240", {10, 10, 11, 5}, &a, 1), text("Stam", {10, 16, 16, 5}, &b, 1)},
         {},
         {}},
        {"a declared overlap",
         {text("A", {0, 0, 9, 9}, &a), text("B", {4, 4, 9, 9}, &b)},
         {{{"B", "*"}}, {}},
         {}},
        {"a flash over its text", {text("27", {0, 0, 9, 6}, &a), text("27", {0, 0, 9, 6}, &a)}, {}, {}},
        {"a caption on its plate's face",
         {plate({100, 50, 62, 16}, {107, 52, 48, 10}, &p), text("Main Menu", {110, 54, 40, 6}, &p)},
         {},
         {}},
        {"a caption over the plate's ends",
         {plate({100, 50, 62, 16}, {107, 52, 48, 10}, &p), text("FullScreen: On", {103, 54, 56, 6}, &p)},
         {},
         {"\"FullScreen: On\" (Panel) [103,54 56x6] overflows its plate's face [107,52 48x10]"}},
        {"another entity's plate is none of its own",
         {plate({100, 50, 62, 16}, {107, 52, 48, 10}, &p), text("Grief Forest", {90, 54, 80, 6}, &a)},
         {},
         {}},
    };
    for (const Case& c : cases) {
        DrawLog log;
        // The whole list is compared, so an extra fault fails a case just as a lacking one does.
        log.draws = c.draws;
        EXPECT_EQ(layout::check(log, 320, 180, c.rules), c.faults) << c.what;
    }
}

// Every screen a player meets, at the size most players see (a 1280 x 720 window gives 320 x 180) and
// on a larger screen, 480 x 270.
class ScreenLayout : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ScreenLayout, EveryScreenKeepsTheRules) {
    const auto [width, height] = GetParam();
    std::vector<std::string> walked;
    screenwalk::walk(width, height, [&](const screenwalk::Shot& s) {
        walked.push_back(s.screen);
        EXPECT_EQ(s.width, width);
        EXPECT_EQ(s.height, height);
        std::string report;
        for (const std::string& p : layout::check(s.log, s.width, s.height, s.rules)) report += "\n  " + p;
        EXPECT_TRUE(report.empty()) << s.screen << " at " << s.width << "x" << s.height << ":" << report;
    });
    // Without this a walk that skipped a screen, or took none, would pass, as the checks above run
    // inside the callback.
    EXPECT_EQ(walked, screenwalk::screens());
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout, ::testing::Values(std::pair{320, 180}, std::pair{480, 270}),
                         [](const auto& info) {
                             // Gives names such as 320x180; gtest wants them unique and free of
                             // spaces and punctuation.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

} // namespace
