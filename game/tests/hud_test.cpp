// The in-play overlay: the area title and its music, the orbs, the controls help, and the floating texts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <set>

#include "GUI/CharacterSheet.h"
#include "GUI/CombatText.h"
#include "GUI/DeathText.h"
#include "GUI/HUD.h"
#include "GUI/Map.h"
#include "GUI/Tutorial.h"
#include "GUI/inventory/InventoryIco.h"
#include "GUI/inventory/characterIco.h"
#include "GameFixture.h"
#include "SoundPlayer.h"
#include "enemies/bosses/Gollum.h"
#include "enemies/bosses/Wizard.h"
#include "enemies/overworld/SandGhost.h"
#include "engine/DrawLog.h"

namespace {

// Runs the overlay tests on the game fixture with the hero switched off. Most tests go through
// `visit()`, which builds a level and enters it, and then read the overlay back with `hud()`. The
// overlay picks its title and music on entry, so store keys and title globals that should
// influence it must be set before `visit()`.
class HudTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Set after the base `SetUp()`, so nothing done there can overwrite it, and before any
        // level is entered.
        withHero = false;
    }
    // Enters a level of that name and tile set; the overlay decides as it enters.
    GameWorld& visit(const std::string& name, const std::string& tileSet = "TILES_OW",
                     const std::string& extra = "") {
        // The optional `extra` is one raw element put into the level file. Left empty, the level
        // holds only what `LevelXml` writes by default.
        LevelXml xml;
        xml.tileSet = tileSet;
        if (!extra.empty()) xml.entity(extra);
        addLevel(name, xml.str());
        return enter(name);
    }
    // Dereferences the lookup unchecked, so a level with an overlay must have been entered first.
    // The scene keeps ownership; don't hold the reference across another `visit()`.
    HUD& hud() { return *find<HUD>(); }
};

TEST_F(HudTest, AreaTitleTableLastMatchWins) {
    boot();
    // One call to `areaTitle()`: the level name, its tile set, the store keys and the rows
    // reported as present. An empty `title` means that no row matched, which differs from a row
    // with an empty name.
    struct Case {
        const char* level;
        const char* tileSet;
        std::vector<std::string> keys; // store keys set
        std::set<int> present;         // rows whose kind is in the scene
        std::optional<std::string> title;
    };
    // Later rows override earlier ones. `l01_03` on `TILES_01` is "Grief Dungeon" by tile set
    // alone, but the "Wizard" key makes it "Treasure Room", and on `l01_20` row 18 makes it
    // "Cursed Wizard". House and secret levels get no title from their tile set, yet a present
    // kind still names them, as `house_02` with row 16 shows.
    const Case cases[] = {
        {"l01_03", "TILES_01", {}, {}, "Grief Dungeon"},
        {"l02_03", "TILES_02", {}, {}, "Tomb of Souls"},
        {"l03_03", "TILES_03", {}, {}, "Fortress of Frost"},
        {"l04_03", "TILES_04", {}, {}, "The Snake Pit"},
        {"l05_03", "TILES_05", {}, {}, "The Ancient Depths"},
        {"l06_03", "TILES_06", {}, {}, "Demonic Oubliette"},
        {"l07_03", "TILES_07", {}, {}, "Black Church"},
        {"l01_03", "TILES_01", {"Wizard"}, {}, "Treasure Room"},
        {"l05_09", "TILES_05", {"Lava Hydra"}, {}, "Treasure Room"},
        {"l01_03", "TILES_01", {"Soul Collector"}, {}, "Grief Dungeon"}, // another tile set's boss
        {"secret_up", "TILES_01", {}, {}, std::nullopt},
        {"house_01", "TILES_03", {}, {}, std::nullopt},
        {"ow_a09", "TILES_OW", {}, {}, std::nullopt},
        {"ow_c01", "TILES_OW", {"ow_c01Black Ghost"}, {}, "Dark World"},
        {"ow_c01", "TILES_OW", {}, {9}, "Endless War"},
        {"ow_a07", "TILES_OW", {"ow_a07Spirit"}, {}, "Grief Forest"},
        {"ow_a09", "TILES_OW", {}, {11}, "The Lost Desert"},
        {"ow_a09", "TILES_OW", {"ow_a08Sand Ghost"}, {}, std::nullopt}, // another level's key
        {"ow_a09", "TILES_OW", {}, {8, 11}, "The Lost Desert"},
        {"l01_20", "TILES_01", {}, {18}, "Cursed Wizard"},
        {"l04_20", "TILES_04", {}, {13}, "Fire Nob Glob"},
        {"l05_20", "TILES_05", {}, {14}, "The Eater"},
        {"house_02", "TILES_02", {}, {16}, "Ice Gollum"},
        {"secret_up", "TILES_01", {}, {20}, "Yaldabaoth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.tileSet);
        // The store outlives a case. Without the clear, the "Wizard" key would still be set for
        // the later `l01_03` case with "Soul Collector", which would then read "Treasure Room"
        // instead of "Grief Dungeon".
        saveGame::clearVar();
        for (const std::string& k : c.keys) saveGame::saveVar(k, k);
        // The callback answers from the case's own set, so the table can be checked without
        // putting any of these kinds into a scene.
        const auto title =
            HUD::areaTitle(c.level, c.tileSet, [&](int row) { return c.present.count(row) > 0; });
        EXPECT_EQ(title, c.title);
    }
}

TEST_F(HudTest, EntryDecidesShowsAndChoosesMusic) {
    struct Case {
        const char* name;
        const char* level;
        const char* tileSet;
        const char* extra;  // an element of the level file
        const char* before; // the title shown last
        const char* key;    // a store key set, or null
        std::string title;  // the area title after entry
        bool jingle, text;  // the jingle plays, the title shows
        const char* track;  // the pending track asked for, or null for none
    };
    // The jingle, the text and the music are decided separately. "The Gate" plays and shows but
    // asks for no track, although the Sand Ghost key is set, because the level's own name takes
    // precedence. The treasure room plays the jingle and changes the track without showing the
    // text.
    const Case cases[] = {
        {"level file's name first", "ow_a09", "TILES_OW", R"(<displayName x="0" y="0" name="The Gate"/>)", "",
         "ow_a09Sand Ghost", "The Gate", true, true, nullptr},
        {"a new region", "ow_a07", "TILES_OW", "", "The Lost Desert", "ow_a07Spirit", "Grief Forest", true,
         true, "SONGSNOWWORLD"},
        {"same region", "ow_a08", "TILES_OW", "", "The Lost Desert", "ow_a08Sand Ghost", "The Lost Desert",
         false, false, nullptr},
        {"no row keeps the title", "ow_a08", "TILES_OW", "", "Grief Forest", nullptr, "Grief Forest", false,
         false, nullptr},
        {"the first level without a row", "ow_b02", "TILES_OW", "", "", nullptr, "", false, false, nullptr},
        {"treasure room: jingle, no text", "l01_04", "TILES_01", "", "Grief Dungeon", "Wizard",
         "Treasure Room", true, false, "SONGVICTORY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boots for the first case only; the later ones reuse the running shell and just reset the
        // state that entry reads.
        if (!shell_) boot();
        // A jingle left playing by the previous case would make `playing()` true for a case that
        // expects silence, such as "same region" right after "a new region".
        SoundPlayer::levelchange->stop();
        saveGame::clearVar();
        if (c.key) saveGame::saveVar(c.key, c.key);
        // Both names start as the title shown last, since entry compares the new title with it.
        // With "The Lost Desert" before and after, nothing is announced; with "Grief Forest" after
        // it, the jingle and text start.
        Global::currentlevelName = Global::oldlevelName = c.before;
        Global::musicChange = false;
        // Pending and current start out equal, so a pending track found afterwards was asked for
        // by this entry.
        SoundPlayer::oldOverworld = SoundPlayer::overworld;
        visit(c.level, c.tileSet, c.extra);
        EXPECT_EQ(Global::currentlevelName, c.title);
        EXPECT_EQ(Global::oldlevelName, c.title);
        EXPECT_FALSE(Global::displayName) << "consumed";
        EXPECT_EQ(SoundPlayer::levelchange->playing(), c.jingle);
        EXPECT_EQ(hud().title->visible, c.text);
        if (c.track) {
            EXPECT_TRUE(Global::musicChange);
            EXPECT_EQ(HUD::trackName(SoundPlayer::oldOverworld), c.track);
        } else {
            EXPECT_FALSE(Global::musicChange);
        }
    }
}

TEST_F(HudTest, AKindInTheSceneTitlesTheArea) {
    struct Case {
        const char* level;
        const char* tileSet;
        std::function<std::shared_ptr<engine::Entity>()> make;
        const char* title;
        const char* track; // null: the pending track stays
    };
    const Case cases[] = {
        {"ow_a09", "TILES_OW", [] { return std::make_shared<SandGhost>(40, 40); }, "The Lost Desert",
         "SONGDESERTWORLD"},
        {"l01_20", "TILES_01", [] { return std::make_shared<Wizard>(40, 40); }, "Cursed Wizard", "SONGBOSS"},
        {"l03_20", "TILES_03", [] { return std::make_shared<Gollum>(40, 40); }, "Ice Gollum", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        GameWorld& w = visit(c.level, c.tileSet);
        // The level's own overlay has already chosen a title on entry. Clearing both names lets
        // the second overlay, added below, decide as if nothing had been shown yet.
        Global::oldlevelName = Global::currentlevelName = "";
        SoundPlayer::oldOverworld = SoundPlayer::overworld;
        const auto pendingBefore = SoundPlayer::oldOverworld;
        // The enemy goes in ahead of the overlay, which looks for kinds in the scene as it enters.
        // In the other order the overlay could decide before the enemy is there.
        w.add(c.make());
        w.add(std::make_shared<HUD>());
        frames(1);
        EXPECT_EQ(Global::currentlevelName, c.title);
        if (c.track) {
            EXPECT_EQ(HUD::trackName(SoundPlayer::oldOverworld), c.track);
        } else {
            EXPECT_EQ(SoundPlayer::oldOverworld, pendingBefore);
        }
    }
}

TEST_F(HudTest, MusicFadesSwapsAndRestarts) {
    saveGame::saveVar("ow_a09Sand Ghost", "ow_a09Sand Ghost");
    visit("ow_a09");
    ASSERT_TRUE(Global::musicChange);
    // Both pointers are taken before the fade, because the swap replaces `overworld` and the old
    // track could no longer be reached to check that it stopped.
    const auto pending = SoundPlayer::oldOverworld;
    const auto before = SoundPlayer::overworld;
    int fade = 0;
    // The cap turns a fade that never ends into a failed count instead of a hang.
    while (Global::musicChange && fade < 1000) {
        frames(1);
        ++fade;
    }
    // 192 steps of 0.00125 take off 0.24, which leaves 0.01 on paper, right at the threshold. The
    // exact count therefore depends on floating-point rounding, and a change of step, type or
    // order of operations can move it by a frame.
    EXPECT_EQ(fade, 192) << "0.25 down by 0.00125 a frame, swapped below 0.01";
    EXPECT_EQ(SoundPlayer::overworld, pending);
    EXPECT_FALSE(before->playing()) << "the old track stops";
    frames(1);
    EXPECT_TRUE(SoundPlayer::overworld->playing()) << "the new track starts the next frame";
    EXPECT_EQ(HUD::trackName(SoundPlayer::overworld), "SONGDESERTWORLD");

    // Another title of the same song still fades out and starts it again.
    saveGame::saveVar("ow_b09Sand Ghost", "ow_b09Sand Ghost");
    // The new level's key gives "The Lost Desert" again. With that as the last title the entry
    // would count as the same region and leave the music alone, so another title is put in its
    // place.
    Global::oldlevelName = "Grief Forest";
    visit("ow_b09");
    EXPECT_TRUE(Global::musicChange);
    // Compares the sound objects, not their track names: the song is the same, but the pending one
    // is a separate instance that will start from its beginning.
    EXPECT_NE(SoundPlayer::oldOverworld, SoundPlayer::overworld);

    // With the music off the volume is held at 0 and the swap comes at once.
    PlayerStats::Music = false;
    // A volume of 0 is already below the 0.01 threshold, so one frame is enough where the fade
    // above took 192.
    frames(1);
    EXPECT_FALSE(Global::musicChange);
    EXPECT_EQ(Global::musicVolume, 0);
}

TEST_F(HudTest, OrbFrames) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value, max;
        // The frame is the filled share of 28, rounded down: 139 / 280 * 28 is 13.9, giving 13,
        // and 279.9 still gives 27, so only a full value shows the full orb. Values outside the
        // range are clamped, NaN on either side gives the empty orb, and 0 of 0 counts as full.
        int frame;
    } cases[] = {
        {139, 280, 13}, {280, 280, 28}, {500, 280, 28}, {279.9, 280, 27}, {0.5, 280, 0},
        {0, 280, 0},    {-3, 280, 0},   {0, 0, 28},     {nan, 280, 0},    {100, nan, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HUD::orbFrame(c.value, c.max), c.frame) << c.value << " / " << c.max;
}

TEST_F(HudTest, OverlayShowsTheSheetAndHidesForTheScreenshot) {
    visit("ow_a09");
    PlayerStats::Health = 139;
    PlayerStats::maxHealth = 280;
    PlayerStats::Stam = 10;
    PlayerStats::maxStam = 10;
    PlayerStats::blackCoins = 12;
    PlayerStats::keys = 3;
    // The sheet values reach the orbs and counters when the overlay updates, so a frame must pass
    // between setting them and reading them.
    frames(1);
    EXPECT_EQ(hud().healthOrb->frame(), 13);
    EXPECT_EQ(hud().staminaOrb->frame(), 28);
    EXPECT_TRUE(hud().staminaOrb->flipped);
    EXPECT_EQ(hud().blackCoinText->text(), "12");
    EXPECT_EQ(hud().keyText->text(), "3");
    EXPECT_DOUBLE_EQ(hud().healthOrb->x, 24);
    EXPECT_DOUBLE_EQ(hud().healthOrb->y, Global::alignY - 22);
    EXPECT_DOUBLE_EQ(hud().keyIcon->x, Global::alignX - 22);
    EXPECT_DOUBLE_EQ(hud().bossKeyIcon->x, Global::alignX - 38);
    Global::visibleScreenShot = false;
    frames(1);
    EXPECT_FALSE(hud().visible);
}

// Where a picture of the frame's draw log landed: the middle of its box.
std::pair<double, double> middleOf(const engine::DrawLog& log, const engine::Graphic* g) {
    // The first draw of the graphic counts; a later draw of the same one in that log is ignored.
    for (const auto& r : log.draws)
        if (r.graphic == g) return {r.box.x + r.box.w / 2.0, r.box.y + r.box.h / 2.0};
    // This failure is not fatal, so the caller carries on with the point (0, 0) and the remaining
    // cases still run.
    ADD_FAILURE() << "not drawn";
    return {};
}

// A scene draws what entered at the end of a frame before its first update: the overlay, its buttons
// and the sheet stand at their spots from that first draw, not in the screen's corner.
TEST_F(HudTest, TheOverlayItsButtonsAndTheSheetStandAtTheirSpotsFromTheFirstDraw) {
    visit("ow_a09");
    // Must come before the overlay is built, because its constructor already fills in the orb and
    // the coin count.
    PlayerStats::Health = PlayerStats::maxHealth = 100;
    PlayerStats::blackCoins = 250;
    const double W = Global::alignX, H = Global::alignY;
    // None of these pieces is added to the scene or updated, so what `render()` draws comes from
    // their constructors alone. The local `hud` hides the fixture's `hud()` for the rest of the
    // test.
    auto hud = std::make_shared<HUD>();
    // And filled in: a full orb and the coins, not an empty orb and a 0 for one frame.
    EXPECT_EQ(hud->healthOrb->frame(), HUD::orbFrames);
    EXPECT_EQ(hud->blackCoinText->text(), "250");
    auto level = std::make_shared<characterIco>(0);
    auto bag = std::make_shared<InventoryIco>();
    auto sheet = std::make_shared<CharacterSheet>(true);
    struct Case {
        const char* what;
        engine::Entity* piece;
        const engine::Graphic* picture;
        double x, y;
    } cases[] = {
        {"health orb", hud.get(), hud->healthOrb.get(), 24, H - 22},
        {"key icon", hud.get(), hud->keyIcon.get(), W - 22, 6},
        {"level indicator", level.get(), level->icon.get(), 12, 11},
        {"inventory button", bag.get(), bag->icon.get(), W - 12, H - 12},
        {"sheet's first row", sheet.get(), sheet->labels[0].get(), 8 + 24 + 13, H - 118 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Canvas screen(static_cast<int>(W), static_cast<int>(H));
        engine::DrawLog log;
        // `drawLog` is a global pointer to a local log. It must go back to null before the log
        // leaves scope at the end of the pass, or later drawing would write through a dangling
        // pointer.
        engine::drawLog = &log;
        c.piece->render(screen);
        engine::drawLog = nullptr;
        const auto [x, y] = middleOf(log, c.picture);
        // The tolerances apply to the centre of the box. For the sheet's first row, the target 8 +
        // 24 + 13 = 45 accepts 32 to 58 across, but only 4 pixels either way down.
        EXPECT_NEAR(x, c.x, 13);
        EXPECT_NEAR(y, c.y, 4);
    }
}

// The key and boss-key counters hold the top-right corner on the overworld: the mini-map stands below
// them, so neither the icons nor their numbers are covered.
TEST_F(HudTest, TheKeyCountersStandClearOfTheMiniMap) {
    visit("ow_a09");
    PlayerStats::keys = 3;
    PlayerStats::bossKeys = 2;
    // Lets the overlay and the map enter and settle before logging starts, so the log holds
    // exactly one ordinary frame.
    frames(2);
    engine::DrawLog log;
    engine::drawLog = &log;
    frames(1);
    engine::drawLog = nullptr;
    const HUD& h = hud();
    std::vector<engine::DrawBox> counters, map;
    for (const auto& r : log.draws) {
        if (r.graphic == h.keyIcon.get() || r.graphic == h.bossKeyIcon.get() ||
            r.graphic == h.keyText.get() || r.graphic == h.bossKeyText.get())
            counters.push_back(r.box);
        if (dynamic_cast<const Map*>(r.owner)) map.push_back(r.box);
    }
    // Two icons and two numbers, each drawn once. These checks are fatal because an empty list on
    // either side would let the overlap loops below pass without comparing anything.
    ASSERT_EQ(counters.size(), 4u);
    ASSERT_FALSE(map.empty()) << "the map shows on the overworld";
    for (const auto& c : counters)
        for (const auto& m : map) EXPECT_FALSE(c.intersects(m));
    // The icons' top rows (their frames reach a pixel above the screen) hold nothing that is cut off.
    for (const auto& icon : {h.keyIcon, h.bossKeyIcon}) {
        // `y - originY` is the icon's top edge; at 0 or below on the screen nothing is cut off and
        // there is nothing to check.
        if (icon->y - icon->originY >= 0) continue;
        // Walks the top row of the icon's current frame in the source picture. The shift by 24
        // leaves the alpha byte, so 0 means the pixel is fully transparent.
        for (int x = 0; x < icon->clipRect().w; ++x)
            EXPECT_EQ(icon->source()->pixel(icon->clipRect().x + x, 0) >> 24, 0u) << x;
    }
}

TEST_F(HudTest, TitleFadesInOverFiftyFramesAndIsGoneByAbout225) {
    // Gives the level a title; without the key `ow_a09` has none and there would be no text to
    // fade.
    saveGame::saveVar("ow_a09Sand Ghost", "ow_a09Sand Ghost");
    visit("ow_a09");
    const engine::Text& t = *hud().title;
    EXPECT_DOUBLE_EQ(t.scale, 1.25);
    EXPECT_EQ(t.alpha, 0);
    // Both hold a frame number, with 0 meaning "not yet". `gone` is looked for only once `in` is
    // set, because the title starts at alpha 0 and would otherwise count as gone on the first
    // frame.
    int in = 0, gone = 0;
    for (int f = 1; f <= 300 && !gone; ++f) {
        frames(1);
        if (!in && t.alpha >= 1) in = f;
        if (in && t.alpha <= 0) gone = f;
    }
    EXPECT_EQ(in, 50);
    // By the end the title has shrunk from 1.25 to its normal size.
    EXPECT_NEAR(t.scale, 1, 1e-9);
    EXPECT_GE(gone, 215);
    EXPECT_LE(gone, 230);
}

TEST_F(HudTest, ControlsHelpWearsAwayAndLeavesOutsideAPause) {
    GameWorld& w = visit("ow_a09");
    ASSERT_TRUE(w.tutorial);
    EXPECT_EQ(std::string(Tutorial::helpText).substr(0, 44), "Hold Down [Mouse Click, A BUTTON, SPACEBAR] ");
    // A new character: the begin step's panel and the standalone ones go at their first update.
    frames(2);
    EXPECT_LE(w.classCount<Tutorial>(), 1) << "only the one queued this frame";

    // A standalone panel takes "action" and a quarter of its opacity.
    Global::paused = true;
    Tutorial panel(0, 0, true);
    keyDown(engine::Key::Space);
    // No frame runs here, so the input has to be sampled explicitly for the panel's direct
    // `update()` to see the key.
    engine::input().sample();
    panel.update();
    // One update costs 0.0001 by itself and the action another 0.25, leaving 0.7499.
    EXPECT_NEAR(panel.opacity(), 1 - 0.0001 - 0.25, 1e-9);
    // The panel uses up the press, so nothing that asks later in the same frame reacts to it as
    // well.
    EXPECT_FALSE(Global::actionActive("action"));
    keyUp(engine::Key::Space);
    Global::paused = false;
}

TEST_F(HudTest, TheHelpShowsInEveryPauseAndKeepsWhatItLost) {
    GameWorld& w = visit("ow_a09");
    saveGame::saveVar("newCharacter", false);
    // Both pauses run the same number of frames and so cost the same opacity. A fatal check inside
    // the lambda leaves only the lambda, not the test.
    auto pauseFor = [&](int n) {
        tap(engine::Key::Escape);
        ASSERT_TRUE(Global::paused);
        frames(n);
        tap(engine::Key::Escape);
        frames(2);
        ASSERT_FALSE(Global::paused);
    };
    pauseFor(10);
    // The panel has left the scene, but the world still holds it, which is how its opacity
    // survives to the next pause.
    EXPECT_EQ(w.tutorial->scene(), nullptr) << "gone with the pause";
    const double after = static_cast<Tutorial&>(*w.tutorial).opacity();
    EXPECT_LT(after, 1);
    pauseFor(10);
    // `1 - after` is what the first pause took. If that left 0.999, the second must leave 0.998; a
    // fresh panel would read 0.999 again.
    EXPECT_NEAR(static_cast<Tutorial&>(*w.tutorial).opacity(), after - (1 - after), 1e-9)
        << "the same panel: the second pause goes on from the first";
}

TEST_F(HudTest, FloatingTextLifetimes) {
    GameWorld& w = visit("ow_a09");
    struct Case {
        bool death;
        std::int32_t kind;
        int life;
    } cases[] = {{false, -1, 35}, {false, 5, 35}, {false, 14, 198}, {true, 3, 209}, {true, 4, 209}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::shared_ptr<engine::Entity> e;
        if (c.death)
            e = w.add(std::make_shared<DeathText>(0, 0, "LEVEL UP!", c.kind, 0, 0));
        else
            e = w.add(std::make_shared<CombatText>(50, 50, "12", c.kind));
        // A text that lives 35 updates is still in the scene after frame 35 and gone after frame
        // 36, so `n` ends at 36 and `n - 1` is compared. The limit of 400 ends the loop for a text
        // that never leaves.
        int n = 0; // frames: it enters and updates in the first, leaves at the adding step after its last
        do {
            frames(1);
            ++n;
        } while (e->scene() && n < 400);
        EXPECT_EQ(n - 1, c.life) << "updates lived";
    }
    // Kinds 1 and 10 show no flash; the others start half lit.
    for (std::int32_t kind : {-3, -1, 1, 2, 10, 14, 0}) {
        CombatText t(0, 0, "5", kind);
        EXPECT_DOUBLE_EQ(t.flash->alpha, kind == 1 || kind == 10 ? 0 : 0.5) << kind;
    }
    // A "You Died" stays.
    auto died = w.add(std::make_shared<DeathText>(0, 0, "You Died", 2, 0, 0));
    // Nearly twice the 209 updates that kinds 3 and 4 live, so a text on the usual timer would be
    // long gone.
    frames(400);
    EXPECT_EQ(died->scene(), &w);
}

} // namespace
