#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/Scene.h"
#include "engine/gfx/Font.h"
#include "engine/platform/Console.h"
#include "engine/platform/HeadlessShell.h"

using namespace engine;

namespace {

constexpr std::uint32_t kGrey = 0xFF808080;

// Rows [top, bottom) that hold a pixel of the text colour, and rows left untouched.
bool hasWhite(const Canvas& c, int top, int bottom) {
    for (int y = std::max(0, top); y < std::min(c.height(), bottom); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) == 0xFFFFFFFFu) return true;
    return false;
}
bool untouched(const Canvas& c, int top, int bottom) {
    for (int y = std::max(0, top); y < std::min(c.height(), bottom); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) != kGrey) return false;
    return true;
}

struct Console : ::testing::Test {
    int line = Font::defaultFont()->cellHeight() + 1; // rows per log line
    void SetUp() override {
        console::show(false);
        log::clearRecent();
    }
    void TearDown() override {
        console::show(false);
        log::clearRecent();
    }
};

TEST_F(Console, DrawsTheNewestLinesThatFitOverTheGameOnlyWhileShown) {
    log::info("first");
    log::warn("second");
    log::error("third");
    Canvas c(200, 120, kGrey);
    console::draw(c);
    EXPECT_TRUE(untouched(c, 0, 120)); // hidden: nothing

    console::toggle();
    console::draw(c);
    const int band = 3 * line + 4;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(hasWhite(c, 2 + i * line, 2 + (i + 1) * line)) << i;
    EXPECT_NE(c.pixel(199, band - 1), kGrey); // darkened under the lines
    EXPECT_TRUE(untouched(c, band, 120));     // the game below shows as it was

    // More lines than fit: the newest fill the screen, the oldest are not drawn at all.
    for (int i = 0; i < 50; ++i) log::info("line ", i);
    Canvas full(200, 120, kGrey);
    console::draw(full);
    const int fit = (120 - 4) / line;
    EXPECT_TRUE(hasWhite(full, 2 + (fit - 1) * line, 2 + fit * line));
    EXPECT_NE(full.pixel(0, 2 + fit * line - 1), kGrey);

    // A screen smaller than one line is left alone, and nothing is drawn out of bounds.
    Canvas tiny(3, 2, kGrey);
    console::draw(tiny);
    EXPECT_TRUE(untouched(tiny, 0, 2));
}

TEST_F(Console, ShellShowsItInScreenshotsButTheFramebufferStaysTheGames) {
    Engine::get().reset();
    Engine::get().setSize(160, 40);
    struct Grey final : Scene {
        void render(Canvas& t) override { t.clear(kGrey); }
    };
    ShellHooks hooks;
    hooks.boot = [] { Engine::get().setScene(std::make_shared<Grey>()); };
    HeadlessShell shell({320, 80, 0, true});
    shell.start(hooks);
    log::info("hello from the game");
    console::show(true);
    shell.frame();
    EXPECT_TRUE(untouched(shell.framebuffer(), 0, 40));
    const auto path = ::testing::TempDir() + "vh2_console.png";
    ASSERT_TRUE(shell.screenshot(path));
    Canvas shot;
    ASSERT_TRUE(png::readFile(path, shot));
    EXPECT_TRUE(hasWhite(shot, 0, 40));
    std::remove(path.c_str());
    shell.finish();
    Engine::get().reset();
}

} // namespace
