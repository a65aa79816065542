// The lighting overlay (it subtracts a white canvas with the lights painted dark) and the wall torch.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "engine/gfx/Image.h"
#include "environment/Torch.h"

namespace {

// A white floor that fills the screen, under everything.
struct WhiteFloor : engine::Entity {
    WhiteFloor() {
        auto img = engine::Image::createRect(2000, 2000, 0xFFFFFFFFu);
        // With a scroll factor of 0 the floor ignores the camera, so it keeps covering the view
        // when a level scrolls.
        img->scrollX = img->scrollY = 0;
        graphic = img;
        // Higher layers lie further back: the lighting overlay sits at -1000000, so it is drawn
        // over this floor and its effect can be read from white pixels.
        setLayer(100000);
    }
};

class Lit : public GameFixture {
  protected:
    // A lit level of that name with player 1 at the top-left, so the view is at (0, 0).
    GameWorld& litLevel(const char* name, bool shadows = true) {
        addLevel(name, LevelXml().size(640, 480).str());
        // The shadow setting is global and has to be in place before enter, which brings up the
        // level and its lighting.
        PlayerStats::Shadows = shadows;
        Global::StartX = 0, Global::StartY = 0;
        GameWorld& w = enter(name);
        w.create<WhiteFloor>();
        // The light image: a 9 x 9 black square (LIGHT_01 is art still to come).
        w.lighting->light->setSource(std::make_shared<const engine::Canvas>(9, 9, 0xFF000000u));
        // The origin is centred after the new source is set, because it depends on the image size.
        // A light at (100, 50) then covers that pixel and about 4 pixels each way, far from the
        // sample point (10, 40).
        w.lighting->light->centerOrigin();
        // The floor is only queued until a frame runs, and that frame also repaints the
        // framebuffer.
        frames(1);
        return w;
    }
    // Reads the last painted frame, so run a frame after a change before sampling.
    static std::uint32_t px(int x, int y) { return engine::shell()->framebuffer().pixel(x, y); }
    static int red(std::uint32_t argb) { return (argb >> 16) & 255; }
    static int blue(std::uint32_t argb) { return argb & 255; }
};

TEST_F(Lit, DarknessSubtractsAFixedShareEverywhereButUnderLights) {
    struct Case {
        const char* level;
        int left; // of 255 in each channel
    };
    // The two levels darken by different amounts: white drops to 235 (0xEB) in one and to 214
    // (0xD6) in the other.
    for (const Case& c : {Case{"ow_c09", 255 - 20}, Case{"dw_c09", 255 - 41}}) {
        litLevel(c.level);
        auto lit = std::make_shared<Light>(100, 50);
        // This local hides the fixture's red() helper, which is why the checks below spell out
        // Lit::red.
        auto red = std::make_shared<Light>(200, 50);
        red->color = 0xFF0009;
        auto hidden = std::make_shared<Light>(100, 100);
        hidden->removed = true;
        auto dim = std::make_shared<Light>(200, 100, 1, 0);
        for (const auto& l : {lit, red, hidden, dim}) world()->lighting->add(l);
        frames(1);

        // Multiplying by 0x010101 copies the value into the three colour channels: 235 becomes
        // 0xEBEBEB, and the OR adds full alpha to give 0xFFEBEBEB.
        EXPECT_EQ(px(10, 40), 0xFF000000u | c.left * 0x010101u) << c.level;
        EXPECT_EQ(px(100, 50), 0xFFFFFFFFu) << c.level << ": a black light takes nothing away";
        // A coloured light is tinted a quarter of the way: red is partly taken away, blue barely.
        EXPECT_LT(Lit::red(px(200, 50)), 255);
        // A quarter of the way from black to 0xFF0009 is about 64 of red and 2 of blue. The
        // overlay therefore takes away some red, though less than in full darkness, and too little
        // blue to change a whole step.
        EXPECT_GT(Lit::red(px(200, 50)), c.left);
        EXPECT_EQ(blue(px(200, 50)), 255);
        EXPECT_EQ(px(100, 100), px(10, 40)) << "a removed light is skipped";
        EXPECT_EQ(px(200, 100), px(10, 40)) << "a light at alpha 0 paints nothing";
        // The removed flag stops a light from being painted but does not take it off the list, so
        // it still counts here.
        EXPECT_EQ(world()->lighting->lights.size(), 5u) << "the hero's and these four";
    }
}

TEST_F(Lit, LightsFollowTheView) {
    litLevel("ow_c09");
    world()->lighting->add(std::make_shared<Light>(100, 50));
    engine::engine().camera = {40, 20};
    // Painting directly means nothing else runs between moving the camera and reading the canvas.
    world()->lighting->paint();
    // World (100, 50) minus camera (40, 20) is (60, 30). This reads the canvas before subtraction,
    // so black means lit and white means dark.
    EXPECT_EQ(world()->lighting->canvas->canvas().pixel(60, 30), 0xFF000000u);
    // The light would land here if the camera were ignored.
    EXPECT_EQ(world()->lighting->canvas->canvas().pixel(100, 50), 0xFFFFFFFFu);
}

TEST_F(Lit, WithShadowsOffLightsRegisterButNothingIsDrawn) {
    litLevel("ow_c09", false);
    addLevel("ow_c10", LevelXml().entity(R"(<torchlight x="16" y="0" dir="down"/>)").str());
    GameWorld& w = enter("ow_c10");
    // The floor made by litLevel belongs to the level just left, so this one needs its own.
    w.create<WhiteFloor>();
    frames(2);
    EXPECT_EQ(world()->lighting->lights.size(), 2u) << "the hero's and the torch's";
    // The lighting object still exists and collects lights, but as an entity it is in no scene and
    // so never reaches the screen.
    EXPECT_EQ(world()->lighting->scene(), nullptr);
    EXPECT_EQ(px(10, 40), 0xFFFFFFFFu);
}

TEST_F(Lit, OverlayIsTheSizeOfTheScreenAndFollowsAResize) {
    litLevel("ow_c09");
    EXPECT_EQ(world()->lighting->canvas->width(), 320);
    EXPECT_EQ(world()->lighting->canvas->height(), 180);
    EXPECT_EQ(world()->lighting->size, (engine::gfx::Rect{0, 0, 320, 180}));
    EXPECT_EQ(world()->lighting->layer(), -1000000);
    // At zoom 3 the logical screen is 800 / 3 = 266.7, rounded up to 267, by 600 / 3 = 200. Column
    // 266 and row 199 are then its last pixels.
    shell_->resizeWindow(800, 600);
    frames(1);
    EXPECT_EQ(world()->lighting->canvas->width(), 267);
    EXPECT_EQ(world()->lighting->canvas->height(), 200);
    EXPECT_EQ(world()->lighting->size, (engine::gfx::Rect{0, 0, 267, 200}));
    EXPECT_EQ(px(266, 199), 0xFF000000u | 235 * 0x010101u); // the far corner is darkened too
}

// --- Torch ----------------------------------------------------------------------------------------------

TEST_F(Lit, TorchPlacementByTheWallItHangsOn) {
    struct Case {
        const char* dir;
        double x, y, angle;
        int lx, ly;
    };
    // The torch is given the corner (100, 200) of a 16-pixel cell and moves to the middle of one
    // edge, with its light 11 pixels inwards. For "up" that is the bottom edge: x = 100 + 8, y =
    // 200 + 16, and the light at 216 - 11 = 205.
    const Case cases[] = {{"up", 108, 216, 0, 108, 205},
                          {"left", 116, 208, 90, 105, 208},
                          {"right", 100, 208, -90, 111, 208},
                          {"down", 108, 200, 180, 108, 211}};
    for (const Case& c : cases) {
        // Built without a scene, so the placement has to be finished by the constructor.
        Torch t(100, 200, c.dir);
        EXPECT_DOUBLE_EQ(t.x, c.x) << c.dir;
        EXPECT_DOUBLE_EQ(t.y, c.y) << c.dir;
        EXPECT_DOUBLE_EQ(t.spr->angle, c.angle) << c.dir;
        ASSERT_TRUE(t.TorchLight) << c.dir;
        EXPECT_EQ(t.TorchLight->x, c.lx) << c.dir;
        EXPECT_EQ(t.TorchLight->y, c.ly) << c.dir;
        EXPECT_EQ(t.layer(), 0);
    }
}

TEST_F(Lit, TorchLightsUpAtItsFirstFlicker) {
    litLevel("ow_c09");
    addLevel("ow_c10", LevelXml()
                           .entity(R"(<torchlight x="16" y="0" dir="down"/>)")
                           .entity(R"(<torchlight x="48" y="0" dir="sideways"/>)")
                           .str());
    GameWorld& w = enter("ow_c10");
    const auto torches = all<Torch>();
    ASSERT_EQ(torches.size(), 2u);
    Torch& t = *torches[0];
    // For five updates the light stays black, and the sixth gives it its colour.
    for (int i = 1; i <= 5; ++i) {
        frames(1);
        EXPECT_TRUE(t.light);
        EXPECT_EQ(t.TorchLight->color, 0u) << "update " << i;
    }
    frames(1);
    EXPECT_EQ(t.TorchLight->color, 0xFF0009u);
    // Either alpha is accepted, since the flicker may pick one or the other.
    EXPECT_TRUE(t.TorchLight->alpha == 1 || t.TorchLight->alpha == 0.75);
    // A torch on no wall stays hidden and dark.
    frames(10);
    // "sideways" matches none of the four directions.
    EXPECT_FALSE(torches[1]->visible);
    EXPECT_EQ(world()->lighting->lights.size(), 2u) << "the hero's and the lit torch's";
    const auto& lights = world()->lighting->lights;
    // Shared pointers compare by address, so this finds the torch's own light and not merely an
    // equal one.
    EXPECT_NE(std::find(lights.begin(), lights.end(), t.TorchLight), lights.end());
    (void)w;
}

TEST_F(Lit, TorchArtFollowsTheLastDungeonTheme) {
    struct Case {
        const char* theme;
        std::string_view sheet;
    };
    // TILES_OW comes straight after TILES_07 to show that it gets TORCH_01 and does not keep the
    // sheet of the theme before it.
    for (const Case& c : {Case{"TILES_05", "TORCH_05"}, Case{"TILES_01", "TORCH_01"},
                          Case{"TILES_07", "TORCH_07"}, Case{"TILES_OW", "TORCH_01"}}) {
        PlayerStats::tileMap = c.theme;
        EXPECT_EQ(Torch(0, 0, "up").sheet, c.sheet) << c.theme;
    }
}

} // namespace
