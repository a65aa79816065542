// The hero's rig: what a rebuild makes of the worn items (sheets, cuts, classes, colours, elements,
// pivots, heights), that every sheet the tables name holds the frames the rig shows, the facing and the
// body animations, the step bob and the draw order, the weapon poses and the attack motion, the rest,
// idle and spin counts, the stat hand-over and the weapon tint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets.h"
#include "FX/SwordBuff.h"
#include "GameFixture.h"
#include "character/EquipmentSheets.h"
#include "character/Player.h"
#include "engine/Log.h"
#include "engine/gfx/Spritemap.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/SlideTransition.h"

// The gear tables name only the slots a case wears.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using engine::Key;

// The worn items of player 1's sheet.
struct Gear {
    // An empty string is an empty slot.
    std::string helm, cape, chest, boots, main, off;
    // Rarity 0 changes no colour or element, so a case that names none gets the plain weapon.
    std::int32_t mainRarity = 0, offRarity = 0;
};

// All eight slot fields are written, so whatever an earlier case wore is gone. Only the sheet
// changes here: a hero that already exists shows it after its next equipment() call.
void wear(const Gear& g) {
    PlayerStats::slotHelm_ID = g.helm;
    PlayerStats::slotCape_ID = g.cape;
    PlayerStats::slotChest_ID = g.chest;
    PlayerStats::slotBoots_ID = g.boots;
    PlayerStats::slotWeapon_01_ID = g.main;
    PlayerStats::slotWeapon_02_ID = g.off;
    PlayerStats::slotWeapon_01rarity = g.mainRarity;
    PlayerStats::slotWeapon_02rarity = g.offRarity;
}

// Joins picture name and frame size, as in "HELM_01 15x14", so one comparison catches both a wrong
// picture and a wrong cut of the right one.
std::string cutOf(const equipment::Sheet& s) {
    return engine::log::concat(s.image.name, " ", s.width, "x", s.height);
}
// An empty slot has no sheet and reads "none".
std::string cutOf(const std::optional<equipment::Sheet>& s) {
    return s ? cutOf(*s) : "none";
}

// Where a layer sits in the order in place (-1: not drawn).
int place(const Player& p, const engine::Graphic* layer) {
    auto* list = dynamic_cast<const engine::GraphicList*>(p.graphic.get());
    // The hero's graphic need not be a list. In that case no layer counts as drawn.
    if (!list) return -1;
    const auto& m = list->members();
    for (std::size_t i = 0; i < m.size(); ++i)
        if (m[i].get() == layer) return static_cast<int>(i);
    return -1;
}

} // namespace

class RigTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot();
        // The slots are static and outlive a test, so they are emptied before each one.
        wear({});
    }

    // A hero of player 1 built outside a scene: the constructor's rebuild has run.
    static std::unique_ptr<Player> built(const Gear& g) {
        // The slots must be filled before the constructor runs, since it rebuilds from them.
        // Nothing steps this hero: a test calls the rig's methods itself and so decides exactly
        // how many times each one runs.
        wear(g);
        return std::make_unique<Player>();
    }

    // Enters an open level with the gear worn; the hero has stood up and acted once.
    Player& play(const Gear& g, int x = 128, int y = 128) {
        // Gear goes on and is saved before the level is entered, because entering makes the hero
        // and its rebuild reads the slots. The returned hero belongs to the world just entered, so
        // a loop has to take the new reference from each call and drop the old one.
        wear(g);
        saveGame::save();
        addLevel("ow_c09", LevelXml().str());
        Global::StartX = x, Global::StartY = y;
        enter("ow_c09");
        frames(1);
        return *world()->player;
    }
};

// --- The rebuild -----------------------------------------------------------------------------------------

TEST_F(RigTest, RebuildByItem) {
    struct Case {
        const char* name;
        Gear gear;
        std::function<void(const Player&)> expect;
    };
    const Case cases[] = {
        {"all empty: the bare body",
         {},
         [](const Player& p) {
             EXPECT_EQ(cutOf(p.cuts.helm), "HELM_01 15x14");
             EXPECT_EQ(p.helm->y, -7);
             EXPECT_EQ(p.helm->originY, 14);
             EXPECT_EQ(cutOf(p.cuts.chest), "CHEST_01 17x11");
             EXPECT_EQ(p.chest->y, -3);
             EXPECT_EQ(cutOf(p.cuts.boots), "BOOTS_01 15x9");
             EXPECT_EQ(p.boots->y, 0);
             for (const auto& l : {p.cape, p.capeSide, p.spincape, p.spincapeside, p.weapon_01, p.weapon_02,
                                   p.arrows, p.arrow, p.magicBolt, p.plume})
                 EXPECT_FALSE(l->visible);
             EXPECT_FALSE(p.twoHanded || p.spear || p.staff || p.bow || p.dagger || p.offhand);
             EXPECT_FALSE(p.combat->dualwield);
         }},
        {"great sword",
         {.main = "great_sword_05"},
         [](const Player& p) {
             EXPECT_TRUE(p.twoHanded);
             EXPECT_EQ(cutOf(p.cuts.weapon_01), "GREAT_SWORD_05 20x28");
             // A two-hander's pivot is its frame size divided by 1.1: 20 / 1.1 is about 18.2 and
             // 28 / 1.1 about 25.5. The quotients are not exact in binary, hence the tolerant
             // comparison.
             EXPECT_DOUBLE_EQ(p.weapon_01->originX, 20 / 1.1);
             EXPECT_DOUBLE_EQ(p.weapon_01->originY, 28 / 1.1);
             EXPECT_EQ(p.weapon_01->x, 15);
             EXPECT_TRUE(p.weapon_01->flipped);
             EXPECT_EQ(p.weapon_01Pos, -6);
             EXPECT_TRUE(p.weapon_01->visible);
         }},
        {"a blade is two-handed", {.main = "blade_03"}, [](const Player& p) { EXPECT_TRUE(p.twoHanded); }},
        {"a great axe is two-handed, not an axe",
         {.main = "great_axe_02"},
         [](const Player& p) {
             // The id also contains "axe", so the longer class name has to win. The axe row below
             // expects the opposite flag and its own angle and offset.
             EXPECT_TRUE(p.twoHanded);
             EXPECT_EQ(cutOf(p.cuts.weapon_01), "GREAT_AXE_02 20x26");
         }},
        {"an axe is of the other class",
         {.main = "axe_02"},
         [](const Player& p) {
             EXPECT_FALSE(p.twoHanded || p.spear || p.staff || p.bow || p.dagger);
             EXPECT_EQ(p.weapon_01->angle, 90);
             EXPECT_EQ(p.weapon_01->x, -6);
             EXPECT_EQ(p.weapon_01->originY, 16 - 3);
         }},
        {"bow and shield: quiver, arrow, the default shield",
         {.main = "bow_04", .off = "shield_04"},
         [](const Player& p) {
             EXPECT_TRUE(p.bow);
             EXPECT_TRUE(p.arrows->visible);
             EXPECT_EQ(p.arrows->y, -20);
             EXPECT_FALSE(p.arrow->visible);
             EXPECT_EQ(p.arrow->angle, 90);
             EXPECT_EQ(p.arrow->y, -10);
             EXPECT_EQ(p.arrow->scale, 1.5);
             EXPECT_TRUE(p.weapon_01->flipped);
             EXPECT_EQ(p.weapon_01->x, 4);
             EXPECT_EQ(p.weapon_01Pos, -1);
             // With a bow the off hand shows the default shield whatever is worn, here instead of
             // shield_04 and further down instead of a book.
             EXPECT_EQ(cutOf(p.cuts.weapon_02), "SHIELD_01 12x12");
         }},
        {"chaos staff: colour, element, bolt",
         {.main = "staff_06", .mainRarity = 6},
         [](const Player& p) {
             EXPECT_TRUE(p.staff);
             EXPECT_EQ(p.combat->color, 0xFF7DF6u);
             // The element is held twice, by the hero and by its Combat, and a rebuild has to set
             // both alike.
             EXPECT_EQ(p.magicBoltType, "chaos");
             EXPECT_EQ(p.combat->magicBoltType, "chaos");
             EXPECT_EQ(cutOf(p.cuts.magicBolt), "MAGICBOLT_05 16x16");
             // The pivot is 8.5 by 23.5. It does not follow from the 16x16 cut, so a changed cut
             // does not move it.
             EXPECT_EQ(p.magicBolt->originX, 11 / 2.0 + 3);
             EXPECT_EQ(p.magicBolt->originY, 27 / 2.0 + 10);
             EXPECT_EQ(p.magicBolt->y, -36);
             EXPECT_EQ(p.weapon_01Pos, -12);
             // Seven frames at 0.5: frame 6 shows after 12 updates (two-frame bolts never get there).
             for (int i = 0; i < 12; ++i) p.magicBolt->update();
             EXPECT_EQ(p.magicBolt->frame(), 6);
         }},
        {"off-hand sword: dual wielding",
         {.main = "sword_03", .off = "sword_02"},
         [](const Player& p) {
             EXPECT_TRUE(p.combat->dualwield);
             EXPECT_EQ(p.weapon_02->originX, 4.5);
             EXPECT_EQ(p.weapon_02->originY, 14);
             EXPECT_EQ(p.weapon_02->x, 6);
             EXPECT_EQ(p.weapon_02->angle, 90);
             EXPECT_EQ(p.weapon_02Pos, -6);
             EXPECT_EQ(p.weapon_02->y, -6);
         }},
        {"off-hand shield: no dual wielding",
         {.main = "sword_03", .off = "shield_03"},
         [](const Player& p) {
             EXPECT_FALSE(p.combat->dualwield);
             // A shield fills the off hand without making a second blade, so the two flags must
             // not be merged.
             EXPECT_TRUE(p.offhand);
             EXPECT_EQ(p.weapon_02->originX, 6);
             EXPECT_EQ(p.weapon_02->originY, 7);
             EXPECT_EQ(p.weapon_02->x, 6);
             EXPECT_EQ(p.weapon_02Pos, -6);
         }},
        {"an 11-px chest",
         {.chest = "chest_01"},
         [](const Player& p) {
             EXPECT_EQ(p.capePos, -5);
             EXPECT_EQ(p.helmPos, -7);
         }},
        {"a 12-px chest lifts cape and helm",
         {.chest = "chest_03"},
         [](const Player& p) {
             // One more pixel of chest lifts both attached layers by one: the cape from -5 to -6
             // and the helm from -7 to -8.
             EXPECT_EQ(p.capePos, -6);
             EXPECT_EQ(p.helmPos, -8);
             EXPECT_EQ(p.helm->y, -8);
         }},
        {"helm_11 wears the wife's helm in both helm layers",
         {.helm = "helm_11"},
         [](const Player& p) {
             EXPECT_EQ(cutOf(p.cuts.helm), "WIFEHELM 15x15");
             EXPECT_EQ(cutOf(p.cuts.spinhelm), "WIFEHELM 15x15");
         }},
        {"cape_07 and cape_08 are swapped",
         {.cape = "cape_07"},
         [](const Player& p) {
             // The item id does not name the picture here. Both capes, and their side pieces, show
             // the other's sheet, so the two table entries belong together.
             EXPECT_EQ(cutOf(p.cuts.cape), "CAPE_08 17x16");
             EXPECT_EQ(cutOf(p.cuts.capeSide), "CAPESIDE_08 15x14");
             EXPECT_TRUE(p.cape->visible);
             EXPECT_TRUE(p.capeSide->visible);
         }},
        {"cape_08",
         {.cape = "cape_08"},
         [](const Player& p) {
             EXPECT_EQ(cutOf(p.cuts.spincape), "CAPE_07 17x16");
             EXPECT_EQ(cutOf(p.cuts.spincapeside), "CAPESIDE_07 15x14");
         }},
        {"sword_01_z in either hand",
         {.main = "sword_01_z", .off = "sword_01_z"},
         [](const Player& p) {
             EXPECT_EQ(cutOf(p.cuts.weapon_01), "BOW_STAFF_01 9x15");
             EXPECT_EQ(cutOf(p.cuts.weapon_02), "BOW_STAFF_01 9x15");
         }},
        {"spin cuts of the hood and the cloak",
         {.helm = "helm_07_a", .chest = "chest_08"},
         [](const Player& p) {
             // The same picture is cut 15 high for standing and 13 for spinning, while the chest
             // goes from 12 to 14. The two cuts are therefore looked up separately.
             EXPECT_EQ(cutOf(p.cuts.helm), "HELM_08_a 15x15");
             EXPECT_EQ(cutOf(p.cuts.spinhelm), "HELM_08_a 15x13");
             EXPECT_EQ(cutOf(p.cuts.chest), "CHEST_09 17x12");
             EXPECT_EQ(cutOf(p.cuts.spinchest), "CHEST_09 17x14");
         }},
        {"great_sword_02 and _03 differ in height",
         {.main = "great_sword_02", .off = ""},
         [](const Player& p) {
             EXPECT_EQ(cutOf(p.cuts.weapon_01), "GREAT_SWORD_02 20x26");
             EXPECT_EQ(equipment::mainHand("great_sword_03")->height, 28);
         }},
        {"a book: element and pages",
         {.main = "sword_01", .off = "book_02"},
         [](const Player& p) {
             EXPECT_EQ(p.magicBoltType2, "ice");
             EXPECT_EQ(cutOf(p.cuts.weapon_02), "BOOK_02 16x16");
             // A book whose pages turn has an animation running after the rebuild; the still book
             // in the next row must report an empty name.
             EXPECT_EQ(p.weapon_02->currentAnim(), "play");
         }},
        {"a still book has no pages to turn",
         {.main = "sword_01", .off = "book_04"},
         [](const Player& p) {
             EXPECT_EQ(p.magicBoltType2, "gem");
             EXPECT_TRUE(p.weapon_02->currentAnim().empty());
         }},
        {"a book with a bow: no element, the default picture",
         {.main = "bow_01", .off = "book_02"},
         [](const Player& p) {
             EXPECT_EQ(p.magicBoltType2, std::nullopt);
             EXPECT_EQ(cutOf(p.cuts.weapon_02), "SHIELD_01 12x12");
         }},
        {"a main weapon of rarity -2: black and holy",
         {.main = "sword_02", .mainRarity = -2},
         [](const Player& p) {
             EXPECT_EQ(p.combat->color, 0x000000u);
             EXPECT_EQ(p.magicBoltType, "holy");
         }},
        {"unlisted items: defaults, spin copies of the empty slot",
         {.helm = "helm_99", .chest = "chest_99", .main = "sword_99"},
         [](const Player& p) {
             // An id the tables don't know falls back to the picture of the empty slot, so the
             // hero is still drawn whole.
             EXPECT_EQ(cutOf(p.cuts.helm), "HELM_01 15x14");
             EXPECT_EQ(cutOf(p.cuts.spinhelm), "HELM_01 15x14");
             EXPECT_EQ(cutOf(p.cuts.chest), "CHEST_01 17x11");
             EXPECT_EQ(cutOf(p.cuts.spinchest), "CHEST_01 17x11");
             EXPECT_EQ(cutOf(p.cuts.weapon_01), "SWORD_01 9x15");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary hero lives until the end of this statement, so the check may read its
        // layers, but must not keep a reference to it.
        c.expect(*built(c.gear));
    }
}

TEST_F(RigTest, RarityCodesOutsideTheTableChangeNothing) {
    struct Case {
        const char* name;
        std::int32_t mainRarity, offRarity;
        std::uint32_t color, offColor;
        const char* element;
    };
    // Each case rebuilds a hero dressed first in purple (3) items.
    const Case cases[] = {
        {"0: not yet taken", 0, 0, 0xD07EFF, 0xD07EFF, "gem"},
        {"9: unknown", 9, 9, 0xD07EFF, 0xD07EFF, "gem"},
        {"-2: the main hand black and holy, the off hand as it was", -2, -2, 0x000000, 0xD07EFF, "holy"},
        {"1: ice blue", 1, 1, 0x80BBFF, 0x80BBFF, "ice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from purple makes "unchanged" visible: 0xD07EFF can only come from this first
        // rebuild, whereas a fresh hero's default colour could not be told from a skipped code.
        // The same hero is then rebuilt, since a new one would have nothing to keep.
        auto p = built({.main = "sword_02", .off = "sword_02", .mainRarity = 3, .offRarity = 3});
        PlayerStats::slotWeapon_01rarity = c.mainRarity;
        PlayerStats::slotWeapon_02rarity = c.offRarity;
        p->equipment();
        EXPECT_EQ(p->combat->color, c.color);
        EXPECT_EQ(p->combat->offColor, c.offColor);
        EXPECT_EQ(p->magicBoltType, c.element);
        // The spin effect takes the main hand's colour, also when the off hand differs, as in the
        // -2 row.
        EXPECT_EQ(p->SpinFX->color, c.color);
    }
}

TEST_F(RigTest, EveryRebuildStartsFromFreshPictures) {
    auto p = built({.chest = "chest_03", .main = "sword_02", .off = "book_03"});
    EXPECT_EQ(p->magicBoltType2, "fire");
    // The body steps leave their marks: a breath, a fade, a tint.
    p->chest->y = p->chestPos - 1;
    p->helm->alpha = 0.2;
    p->weapon_01->tintAmount = 3;
    // Holding the old picture keeps its memory in use. Otherwise the new one could be given the
    // same address, and the comparison below would fail by chance.
    const auto oldHelm = p->helm;

    // The book taken off: no element left behind.
    PlayerStats::slotWeapon_02_ID = "";
    p->equipment();
    EXPECT_NE(p->helm, oldHelm);
    EXPECT_EQ(p->chest->y, p->chestPos);
    EXPECT_EQ(p->helm->alpha, 1);
    EXPECT_EQ(p->weapon_01->tintAmount, 0);
    EXPECT_EQ(p->weapon_01->tintMode, engine::TintMode::Colorize);
    EXPECT_EQ(p->magicBoltType2, std::nullopt);
    EXPECT_FALSE(p->weapon_02->visible);
}

TEST_F(RigTest, PlayerTwoAndTheReplicaReadTheirOwnSlots) {
    PlayerStats::player2slotWeapon_01_ID = "dagger_03";
    PlayerStats::player2slotWeapon_01rarity = 5;
    // Player 1 wears a great axe, which carries a two-hand bonus, while player 2 holds a dagger,
    // which has none. A rebuild that read the wrong sheet would show up in the class flag, the
    // colour and the bonus.
    wear({.main = "great_axe_01", .mainRarity = 2});
    Player two(0, 0, false, "", 1);
    EXPECT_TRUE(two.dagger);
    EXPECT_EQ(two.combat->color, 0xFF0000u);
    EXPECT_EQ(two.slotWeapon_01_ID, "dagger_03");
    EXPECT_EQ(two.combat->twoHandBonus, 0); // by its own main hand, not player 1's great axe

    // A replica keeps what its peer sent and copies no totals.
    Player replica(10, 10, true, "peer");
    // The fields are filled by hand in place of a peer's message, and the rebuild has to run again
    // because the constructor's came before them. Damage 7 and the white colour then show that
    // neither totals nor rarity of player 1 leaked in.
    replica.slotWeapon_01_ID = "bow_02";
    replica.bow = true;
    replica.combat->Damage = 7;
    replica.equipment();
    EXPECT_TRUE(replica.bow);
    EXPECT_EQ(cutOf(replica.cuts.weapon_01), "BOW_02 9x19");
    EXPECT_TRUE(replica.arrows->visible);
    EXPECT_EQ(replica.combat->Damage, 7);
    EXPECT_EQ(replica.combat->color, 0xFFFFFFu);
}

TEST_F(RigTest, EachRebuildLogsItsLine) {
    // Lines from earlier rebuilds would also match the search below, so the record starts empty.
    engine::log::clearRecent();
    built({.helm = "helm_01", .cape = "cape_04_c", .main = "great_axe_03", .mainRarity = 4});
    std::string line;
    // The last match wins, which is the newest rebuild of player 0.
    for (const auto& l : engine::log::recent())
        if (l.find("rig: player 0") != std::string::npos) line = l;
    for (const char* part :
         {"helm HELM_02 15x14", "cape CAPE_04_c 17x16", "capeSide CAPESIDE_04_c 15x14",
          "weapon_01 GREAT_AXE_03 20x26", "weapon_02 none", "twoHanded 1", "bow 0", "color 0x00E526",
          "magicBoltType \"poison\"", "magicBoltType2 unset", "twoHandBonus 25"})
        EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
}

// --- Content: every sheet of the tables holds what the rig shows
// --------------------------------------------

TEST_F(RigTest, EverySheetHoldsTheFramesItsAnimationsName) {
    // Counts how many frames a sheet's cut yields, with -1 for a picture that does not load, so
    // that it falls below any wanted count. Inside this test the name hides the fixture's
    // frames(), which steps the game.
    auto frames = [](const equipment::Sheet& s) {
        const auto pic = Assets::image(s.image);
        if (!pic) return -1;
        return engine::Spritemap(pic, s.width, s.height).frameCount();
    };
    for (const equipment::Row& r : equipment::allRows()) {
        SCOPED_TRACE(std::string(r.table) + " \"" + std::string(r.id) + "\" " +
                     std::string(r.sheet.image.name));
        const auto pic = Assets::image(r.sheet.image);
        ASSERT_TRUE(pic);
        // A sheet may hold more frames than its animations name, but one frame fewer would leave
        // an animation pointing past the end.
        EXPECT_GE(frames(r.sheet), r.frames);
    }
    // These cuts are listed by hand with the highest frame count needed. A sheet that gets a
    // longer animation must have its number raised here.
    const std::pair<equipment::Sheet, int> kept[] = {
        {{Assets::SPINATTACK, 32, 32}, 8},   {{Assets::SPINATTACKFLIPPED, 32, 32}, 8},
        {{Assets::SPINATTACKFX, 64, 64}, 6}, {{Assets::PLUME_01, 10, 10}, 8},
        {{Assets::CAPE_01, 17, 19}, 6},      {{Assets::SHIELD_01, 12, 12}, 4},
        {{Assets::MAGICBOLT_01, 8, 8}, 2},   {{Assets::CHARGEICON, 20, 20}, 1},
        {{Assets::THIEF_SHADOW, 15, 28}, 1},
    };
    for (const auto& [sheet, n] : kept) {
        SCOPED_TRACE(sheet.image.name);
        EXPECT_GE(frames(sheet), n);
    }
}

// --- Facing ----------------------------------------------------------------------------------------------

TEST_F(RigTest, FacingFromKeysAndStick) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        double stickX, stickY;
        const char* dir;
    };
    // Sideways beats up and down, and right beats left. The stick has to pass 0.5 strictly, so a
    // stick resting exactly on the threshold leaves the facing alone.
    const Case cases[] = {
        {"up and right: right", {Key::W, Key::D}, 0, 0, "right"},
        {"down and left: left", {Key::S, Key::A}, 0, 0, "left"},
        {"all four: right", {Key::W, Key::A, Key::S, Key::D}, 0, 0, "right"},
        {"stick at exactly 0.5: no turn", {}, 0.5, 0.5, "up"},
        {"stick at exactly -0.5: no turn", {}, -0.5, -0.5, "up"},
        {"stick beyond 0.5 down", {}, 0, 0.51, "down"},
        {"stick beyond -0.5 left", {}, -0.51, 0, "left"},
    };
    Player& p = play({});
    engine::input().padConnected(0, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One hero serves all rows, so facing, keys and both stick axes are set anew each time. An
        // axis left from the row before would turn the hero.
        p.dir = "up";
        engine::input().releaseAll();
        for (Key k : c.keys) keyDown(k);
        engine::input().padAxisEvent(0, engine::PadAxis::LeftX, c.stickX);
        engine::input().padAxisEvent(0, engine::PadAxis::LeftY, c.stickY);
        // The events above only count once they are sampled, so this has to come before the hero
        // reads its input.
        engine::input().sample();
        // With the button held, the pointer would also have a say in the facing.
        p.mouseDown = false;
        p.frames();
        EXPECT_EQ(p.dir, c.dir);
    }
}

TEST_F(RigTest, FacingFromThePointer) {
    struct Case {
        const char* name;
        double degrees;
        double lookAngle;
        const char* dir;
    };
    // The angle is rounded to whole degrees before the facing is chosen: 44.4 becomes 44 and still
    // means right, 44.5 becomes 45 and means up. 359.6 becomes 360, not 0, and must still count as
    // right. The tiny addition keeps rounding errors in the position from dropping 44.5 below the
    // half.
    const Case cases[] = {
        {"44.4 degrees", 44.4, 44, "right"},
        {"44.5 degrees, stored as 45", 44.5 + 1e-9, 45, "up"},
        {"359.6 degrees, stored as 360", 359.6, 360, "right"},
        {"180 degrees", 180, 180, "left"},
        {"270 degrees", 270, 270, "down"},
    };
    Player& p = play({});
    engine::input().mouseMoved(200, 100, 600, 300);
    engine::input().mouseButtonEvent(engine::MouseButton::Left, true);
    engine::input().sample();
    const auto& cam = engine::engine().camera;
    // Screen position plus camera gives the pointer's place in the level, where the hero's own
    // coordinates are.
    const double px = 200 + cam.x, py = 100 + cam.y;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double a = c.degrees * M_PI / 180;
        // The pointer stays put and the hero is placed 100 px away from it, so that it sees the
        // pointer at the wanted angle. As y grows downward, the sine is added: at 44.4 degrees the
        // hero stands about 71 px left of the pointer and 70 px below it.
        p.x = px - 100 * std::cos(a);
        p.y = py + 100 * std::sin(a);
        p.dir = "down";
        p.mouseDown = true;
        p.frames();
        EXPECT_EQ(p.lookAngle, c.lookAngle);
        EXPECT_EQ(p.dir, c.degrees == 270 ? "down" : c.dir);
    }
}

TEST_F(RigTest, UnderASlideThePointerTurnsOncePerPress) {
    Player& p = play({});
    scene()->add(std::make_shared<SlideTransition>(engine::Canvas(8, 8), 0));
    // An added entity is only found once the scene's lists are updated; before that the hero would
    // act as if no slide were there.
    scene()->updateLists();
    const auto& cam = engine::engine().camera;
    p.x = 200 + cam.x - 50, p.y = 100 + cam.y; // the pointer lies to the right
    engine::input().mouseMoved(200, 100, 600, 300);
    engine::input().mouseButtonEvent(engine::MouseButton::Left, true);
    engine::input().sample();
    p.dir = "down";
    p.mouseDown = true;
    p.frames();
    EXPECT_EQ(p.dir, "right"); // the press
    // The button is still down, but a second sample makes it held rather than newly pressed. The
    // facing set below must therefore survive.
    engine::input().sample();
    p.dir = "down";
    p.frames();
    EXPECT_EQ(p.dir, "down"); // held
}

TEST_F(RigTest, BlockingTurnsByKeysOnlyWithStaffOrBow) {
    struct Case {
        const char* name;
        const char* main;
        const char* dir;
    };
    const Case cases[] = {
        {"sword", "sword_02", "up"}, {"staff", "staff_01", "left"}, {"bow", "bow_01", "left"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& p = play({.main = c.main});
        engine::input().releaseAll();
        keyDown(Key::Space); // "action"
        keyDown(Key::A);
        engine::input().sample();
        p.dir = "up";
        p.mouseDown = true;
        p.frames();
        EXPECT_EQ(p.dir, c.dir);
        // The next row's play() steps a frame, and keys still held would act on the new hero in
        // it.
        engine::input().releaseAll();
    }
}

// --- Body animations and the bob ------------------------------------------------------------------------

TEST_F(RigTest, BodySetsByWalkBlockAndWeapon) {
    struct Case {
        const char* name;
        const char* main;
        bool walk, enemyInReach, blockKey, moved;
        const char* boots;
        const char* cape;
        const char* flap;
    };
    // Sneaking needs the block key and a change of place together. A dagger or a blade walks
    // instead of sneaking. While sneaking only the boots change: the cape keeps its standing set
    // and the side flap stays still.
    const Case cases[] = {
        {"walking", "sword_01", true, false, false, false, "walkright", "walkright", "play"},
        {"walking with an enemy in reach: standing", "sword_01", true, true, false, false, "right", "right",
         "still"},
        {"blocking on the move with a sword: sneak", "sword_01", false, false, true, true, "sneakright",
         "right", "still"},
        {"blocking on the move with a dagger: walk", "dagger_01", false, false, true, true, "walkright",
         "walkright", "play"},
        {"blocking on the move with a blade: walk", "blade_01", false, false, true, true, "walkright",
         "walkright", "play"},
        {"blocking in place: standing", "sword_01", false, false, true, false, "right", "right", "still"},
        {"the mouse alone never sneaks", "sword_01", false, false, false, true, "right", "right", "still"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& p = play({.cape = "cape_01", .main = c.main});
        engine::input().releaseAll();
        if (c.blockKey) keyDown(Key::Space);
        // The pointer to the right, where the hero faces.
        const auto& cam = engine::engine().camera;
        // The button is held below, so the pointer has to lie on the side the hero faces, or it
        // would turn away from the expected "right" sets.
        engine::input().mouseMoved(p.x - cam.x + 60, p.y - cam.y, 0, 0);
        engine::input().sample();
        p.dir = "right";
        p.walk = c.walk;
        p.combat->enemyCheck = c.enemyInReach;
        p.mouseDown = true;
        // Movement is told by comparing the position with the one noted before: 3 px apart counts
        // as moving, equal as standing.
        p.currentX = static_cast<int>(p.x) + (c.moved ? 3 : 0);
        p.currentY = static_cast<int>(p.y);
        // The noted position is a whole number, so the hero's own fraction is dropped as well. A
        // leftover of 0.4 px would make the "in place" row look like movement.
        p.x = std::floor(p.x), p.y = std::floor(p.y);
        p.frames();
        EXPECT_EQ(p.boots->currentAnim(), c.boots);
        EXPECT_EQ(p.cape->currentAnim(), c.cape);
        EXPECT_EQ(p.capeSide->currentAnim(), c.flap);
        EXPECT_EQ(p.chest->currentAnim(), "right");
        engine::input().releaseAll();
    }
}

TEST_F(RigTest, TheSpinKeepsTheBodysFacing) {
    Player& p = play({.main = "great_axe_01"});
    p.dir = "left";
    p.frames();
    p.helm->setFrame(1); // the breath's mark empties the helm's animation name
    p.chargeTimer = 16;
    p.dir = "up";
    p.frames();
    // The helm no longer names a facing and the hero's direction already says "up". The body's own
    // facing has to be remembered elsewhere, or the layers would turn in mid-spin.
    EXPECT_EQ(p.rigFacing(), "left");
    EXPECT_EQ(p.chest->currentAnim(), "left");
    EXPECT_EQ(p.boots->currentAnim(), "left");
}

TEST_F(RigTest, StepBob) {
    struct Case {
        const char* name;
        int bootsFrame;
        bool stunned, windUp, braced;
        bool inPlace; // the newest order is in place afterwards
        double offsetY, shadowY;
    };
    // Boots frames 0, 3 and 6 stand, 4 and 10 step. On a step the rig rises to -3 and the shadow
    // goes to 1 inside it, so the shadow is drawn at -3 + 1 = -2, the same height as when
    // standing.
    const Case cases[] = {
        {"standing frame", 0, false, false, false, true, 0, -2},
        {"standing frame, stunned: the last order stays", 3, true, false, false, false, 5, 7},
        {"standing frame, winding up: the last order stays", 6, false, true, false, false, 5, 7},
        {"step frame: raised, the shadow on the ground", 4, false, false, false, true, -3, 1},
        {"step frame, braced: raised, the shadow left", 10, false, false, true, true, -3, 7},
    };
    Player& p = play({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.boots->setFrame(c.bootsFrame);
        p.heart->stunned = c.stunned;
        p.combat->attackPrep = c.windUp;
        p.still = c.braced;
        // A marked list plays the order of the last frame. Its 5 and the shadow's 7 occur in no
        // pose, so finding them afterwards proves that nothing was touched.
        auto last = std::make_shared<engine::GraphicList>();
        last->y = 5;
        p.graphic = last;
        p.shadow->y = 7;
        // Sorting makes the new order and the walk step puts it in place, so the two have to run
        // in this sequence.
        p.graphicSorting();
        p.animation_walk();
        EXPECT_EQ(p.graphic == p.gfxList, c.inPlace);
        EXPECT_EQ(p.graphic->y, c.offsetY);
        EXPECT_EQ(p.shadow->y, c.shadowY);
    }
}

// --- Draw order ------------------------------------------------------------------------------------------

TEST_F(RigTest, DrawOrderRows) {
    struct Case {
        const char* name;
        Gear gear;
        const char* dir;
        bool sheath;
        // Layers by name and their expected place: -1 not drawn.
        std::vector<std::pair<const char*, int>> places;
    };
    const Case cases[] = {
        {"up, drawn: both weapons right after the shadow",
         {.main = "sword_02", .off = "shield_03"},
         "up",
         false,
         {{"shadow", 0}, {"weapon_01", 1}, {"weapon_02", 2}, {"capeSide", -1}}},
        {"down, drawn: the weapons over the helm",
         {.main = "sword_02", .off = "shield_03"},
         "down",
         false,
         {{"helm", 6}, {"weapon_02", 7}, {"weapon_01", 8}, {"capeSide", -1}}},
        {"right, drawn shield: both over the plume, no arrow",
         {.main = "sword_02", .off = "shield_03"},
         "right",
         false,
         {{"plume", 7}, {"weapon_02", 8}, {"weapon_01", 9}, {"arrow", -1}}},
        {"right, drawn sword alone: the off hand between cape and helm",
         {.main = "sword_02"},
         "right",
         false,
         {{"cape", 5}, {"weapon_02", 6}, {"helm", 7}, {"weapon_01", 9}}},
        {"right, sheathed two-hander: on the back, no off hand",
         {.main = "great_axe_01"},
         "right",
         true,
         {{"weapon_01", 1}, {"weapon_02", -1}}},
        {"left, sheathed two-hander: on the back",
         {.main = "great_axe_01"},
         "left",
         true,
         {{"weapon_01", 1}}},
        {"left, drawn sword: no arrow",
         {.main = "sword_02"},
         "left",
         false,
         {{"arrow", -1}, {"weapon_02", 10}}},
        {"left, drawn bow: the arrow on top, no bolt",
         {.main = "bow_01"},
         "left",
         false,
         {{"arrow", 10}, {"magicBolt", -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = built(c.gear);
        p->dir = c.dir;
        p->sheath = c.sheath;
        // The hero is not braced, so the flag is needed to get the new order in place at once.
        // place() reads the order being shown, not the one last made.
        p->graphicSorting(true);
        // Each layer name used in the table must also stand here, because the lookup below takes
        // its result as found.
        const std::pair<const char*, const engine::Graphic*> layers[] = {
            {"shadow", p->shadow.get()},       {"weapon_01", p->weapon_01.get()},
            {"weapon_02", p->weapon_02.get()}, {"capeSide", p->capeSide.get()},
            {"helm", p->helm.get()},           {"plume", p->plume.get()},
            {"cape", p->cape.get()},           {"arrow", p->arrow.get()},
            {"magicBolt", p->magicBolt.get()},
        };
        for (const auto& [name, at] : c.places) {
            const auto it = std::find_if(std::begin(layers), std::end(layers),
                                         [&](const auto& l) { return std::string(l.first) == name; });
            EXPECT_EQ(place(*p, it->second), at) << name;
        }
        // The overlays end every order.
        const auto& m = dynamic_cast<const engine::GraphicList&>(*p->graphic).members();
        // Three overlays close the list, with the debug text first and the charge bar last.
        // Anything added behind them shifts these positions and would cover the bar.
        EXPECT_EQ(m[m.size() - 3].get(), p->debugText.get());
        EXPECT_EQ(m.back().get(), p->chargeTimerBar.get());
        // The plume rides 14 px above the helm, so with the helm at -7 it sits at -21 and moves up
        // with a taller chest.
        EXPECT_EQ(p->plume->y, p->helm->y - 14);
    }
}

TEST_F(RigTest, ABracedHeroShowsTheNewOrderAtOnceAWalkingOneNextFrame) {
    for (const bool braced : {true, false}) {
        SCOPED_TRACE(braced ? "braced" : "walking");
        auto p = built({.main = "sword_02"});
        p->graphicSorting(true);
        const auto shown = p->graphic;
        p->still = braced;
        p->dir = "up";
        p->graphicSorting();
        // A braced hero swaps the order in the same call. Otherwise the swap waits for the walk
        // step, which keeps the picture and its bob offset changing together.
        EXPECT_EQ(p->graphic != shown, braced);
        // The next frame's bob puts it in place.
        p->boots->setFrame(4);
        p->animation_walk();
        EXPECT_EQ(p->graphic, p->gfxList);
    }
}

// --- Weapon poses ----------------------------------------------------------------------------------------

TEST_F(RigTest, WeaponPoses) {
    struct Case {
        const char* name;
        Gear gear;
        const char* dir;
        bool sheath, braced;
        bool offLayer; // check the off hand rather than the main hand
        double angle;
        bool flipped;
        double x, y;
        int frame; // -1: not checked
    };
    // No fixed pose uses this angle. A weapon still at 37 after the call kept the swing's angle,
    // and any other value was set by the pose.
    constexpr double motion = 37; // what the attack motion left
    // Sheathed two-handers and braced weapons are pinned to a fixed angle, while a drawn sword or
    // axe on the move keeps the swing. A bow is turned by the facing even without bracing. A
    // sheathed shield shows its side through the frame, 0 facing up and 3 facing left, and leaves
    // the angle alone.
    const Case cases[] = {
        {"sheathed great axe: on the back, frame 1",
         {.main = "great_axe_01"},
         "right",
         true,
         false,
         false,
         90,
         true,
         10,
         -18,
         1},
        {"sheathed great sword: frame 2",
         {.main = "great_sword_01"},
         "left",
         true,
         false,
         false,
         -90,
         false,
         -10,
         -2,
         2},
        {"sheathed blade: frame 2", {.main = "blade_01"}, "down", true, false, false, 90, true, 10, -19, 2},
        {"braced great axe: guard, frame 1",
         {.main = "great_axe_01"},
         "right",
         false,
         true,
         false,
         270,
         true,
         -6,
         -15,
         1},
        {"braced great sword: frame 1",
         {.main = "great_sword_04"},
         "left",
         false,
         true,
         false,
         -270,
         false,
         6,
         -15,
         1},
        {"moving two-hander keeps the swing",
         {.main = "great_axe_01"},
         "up",
         false,
         false,
         false,
         motion,
         true,
         0,
         -6,
         -1},
        {"sheathed shield facing up: frame 0",
         {.main = "sword_01", .off = "shield_03"},
         "up",
         true,
         false,
         true,
         motion,
         false,
         0,
         -8,
         0},
        {"sheathed shield facing left: frame 3",
         {.main = "sword_01", .off = "shield_03"},
         "left",
         true,
         false,
         true,
         motion,
         false,
         4,
         -8,
         3},
        {"drawn sword moving keeps its swing angle",
         {.main = "sword_01"},
         "right",
         false,
         false,
         false,
         motion,
         false,
         -3,
         -7,
         -1},
        {"drawn sword braced: pinned",
         {.main = "sword_01"},
         "left",
         false,
         true,
         false,
         90,
         false,
         -6,
         -7,
         -1},
        {"bow facing right", {.main = "bow_01"}, "right", false, false, false, 0, true, 5, -1, -1},
        {"bow facing left", {.main = "bow_01"}, "left", false, false, false, 0, false, -6, -1, -1},
        {"bow facing up", {.main = "bow_01"}, "up", false, false, false, 90, true, 10, -13, -1},
        {"bow facing down", {.main = "bow_01"}, "down", false, false, false, 270, true, -10, -7, -1},
        {"off-hand dagger braced",
         {.main = "dagger_01", .off = "dagger_02"},
         "up",
         false,
         true,
         true,
         0,
         false,
         5,
         -6,
         -1},
        {"sheathed off-hand spear facing down: x from the frame",
         {.main = "sword_01", .off = "spear_06"},
         "down",
         true,
         false,
         true,
         90,
         false,
         15 / 2.5,
         -10,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = built(c.gear);
        p->dir = c.dir;
        // The attack motion does not run in this test, so the Combat's facing is set by hand to
        // agree with the hero's.
        p->combat->dir = c.dir;
        p->sheath = c.sheath;
        p->still = c.braced;
        for (const auto& l : {p->weapon_01, p->weapon_02}) l->angle = motion, l->flipped = false;
        p->weaponFrames();
        const engine::Spritemap& w = c.offLayer ? *p->weapon_02 : *p->weapon_01;
        EXPECT_EQ(w.angle, c.angle);
        EXPECT_EQ(w.flipped, c.flipped);
        EXPECT_EQ(w.x, c.x);
        EXPECT_EQ(w.y, c.y);
        if (c.frame >= 0) {
            EXPECT_EQ(w.frame(), c.frame);
        }
    }
}

TEST_F(RigTest, TwoHandedPivotsAndAnEmptyOffHand) {
    auto p = built({.main = "great_axe_01"});
    p->sheath = false;
    for (const char* d : {"right", "up", "down", "left"}) {
        SCOPED_TRACE(d);
        p->dir = d;
        // The same hero goes through the four facings, so the pivot has to be written on each
        // call: 2 for the first three, then 20 / 1.1 for left. A pivot set only by the rebuild
        // would be right for left alone.
        p->weaponFrames();
        EXPECT_DOUBLE_EQ(p->weapon_01->originX, std::string(d) == "left" ? 20 / 1.1 : 2);
        EXPECT_DOUBLE_EQ(p->weapon_01->originY, 26 / 1.1);
    }
    // No off-hand item: the layer is left as the rebuild made it.
    auto bare = built({.main = "sword_01"});
    const double x = bare->weapon_02->x, y = bare->weapon_02->y;
    bare->sheath = false;
    bare->weaponFrames();
    EXPECT_EQ(bare->weapon_02->x, x);
    EXPECT_EQ(bare->weapon_02->y, y);
}

// --- Attack motion ---------------------------------------------------------------------------------------

TEST_F(RigTest, DaggerThrusts) {
    struct Case {
        const char* name;
        const char* dir;
        bool prep, hit, reset;
        bool offPhasesOnly; // the off hand's own phases, the main hand's idle
        // The expected values lie along the facing: x for left and right, y for up and down.
        // Facing right, a strike carries the main dagger from 4 to 13 and the off-hand one from 13
        // to 18.
        double mainAlong, offAlong;
    };
    const Case cases[] = {
        {"at rest facing right", "right", false, false, true, false, 4, 13},
        {"strike facing right", "right", false, true, false, false, 13, 18},
        {"wind-up facing left", "left", true, false, false, false, -3, 1},
        {"strike facing up", "up", false, true, false, false, -2 - 17, -2 - 19},
        {"recovery facing down", "down", false, false, true, false, -2, -2},
        {"the off hand's phases alone move no dagger", "right", false, false, false, true, 99, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = built({.main = "dagger_01", .off = "dagger_02"});
        p->dir = c.dir;
        // 99 is no thrust position, so the last row can show that neither dagger was moved when
        // only the off hand's own phase was under way.
        p->weapon_01->x = p->weapon_02->x = p->weapon_01->y = p->weapon_02->y = 99;
        p->combat->attackPrep = c.prep, p->combat->attackHit = c.hit, p->combat->attackReset = c.reset;
        p->combat->offAttackHit = c.offPhasesOnly;
        p->animation_attack();
        const bool alongY = std::string(c.dir) == "up" || std::string(c.dir) == "down";
        EXPECT_EQ(alongY ? p->weapon_01->y : p->weapon_01->x, c.mainAlong);
        EXPECT_EQ(alongY ? p->weapon_02->y : p->weapon_02->x, c.offAlong);
    }
}

TEST_F(RigTest, SwingArcs) {
    struct Case {
        const char* name;
        const char* main;
        const char* dir;
        double from;
        // Staffs swing only after a quick move or with an enemy in reach, so a shot does not wave
        // them about. A two-hander swings without either, and a bow stays still even with both.
        bool prep, reset, quickMove, enemy;
        double swing; // the Combat's swing value
        double to;
        bool flipped;
    };
    // Swing step 0.02: s = 4, so 8 degrees a wind-up frame and 20 a strike frame.
    const Case cases[] = {
        {"sword right: wind-up", "sword_01", "right", 0, true, false, true, false, 0.8, 8, true},
        {"sword right: a strike step may pass the stop", "sword_01", "right", -95, false, false, true, false,
         0.3, -115, true},
        {"sword right: past the stop it settles there", "sword_01", "right", -115, false, false, true, false,
         0.3, -100, true},
        {"sword up: stops at -25", "sword_01", "up", -30, false, false, true, false, 0.3, -25, true},
        {"sword up at rest: not mirrored", "sword_01", "up", 0, false, true, true, false, 0.9, 0, false},
        {"sword left: to +100", "sword_01", "left", 105, false, false, true, false, 0.3, 100, false},
        {"sword left: a strike frame", "sword_01", "left", 20, false, false, true, false, 0.3, 40, false},
        {"sword down: mirrored once swinging", "sword_01", "down", -40, false, false, true, false, 0.3, -60,
         true},
        {"sword recovery", "sword_01", "right", -100, false, true, true, false, 0.9, -92, true},
        {"staff after a shot: still", "staff_01", "right", 0, true, false, false, false, 0.8, 0, false},
        {"staff after a shot, enemy in reach: swings", "staff_01", "right", 0, true, false, false, true, 0.8,
         8, true},
        {"two-hander always swings", "great_axe_01", "right", 0, true, false, false, false, 0.8, 8, true},
        {"bow: never", "bow_01", "right", 0, true, false, true, true, 0.8, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = built({.main = c.main});
        p->dir = c.dir;
        // This sets s = 4. A wind-up or recovery frame turns the weapon by 2 * s = 8 degrees, a
        // strike frame by 5 * s = 20. The stop is tested before the step, so -95 may go to -115,
        // and the next frame brings it back to -100.
        p->attackAnimationSpeed = 0.02 * 200;
        p->quickMove = c.quickMove;
        p->combat->enemyCheck = c.enemy;
        p->combat->attackPrep = c.prep;
        p->combat->attackReset = c.reset;
        p->combat->attackSwing = c.swing;
        p->weapon_01->angle = c.from;
        p->animation_attack();
        EXPECT_EQ(p->weapon_01->angle, c.to);
        EXPECT_EQ(p->weapon_01->flipped, c.flipped);
    }
}

TEST_F(RigTest, AStunCancelsBothCyclesAfterTheLean) {
    Player& p = play({.main = "sword_01", .off = "sword_02"});
    p.dir = "right";
    p.heart->stunned = true;
    // The main hand is winding up while the off hand is both winding up and striking, so the stun
    // has phases to cancel in both cycles.
    p.combat->attackPrep = p.combat->offAttackPrep = p.combat->offAttackHit = true;
    p.combat->attackReset = p.combat->offAttackReset = false;
    p.animation_attack();
    EXPECT_EQ(p.combat->dir, "right");
    EXPECT_EQ(p.gfxList->x, -1); // the lean of the wind-up under way
    EXPECT_EQ(p.gfxList->y, 1);
    // The lean lowers the rig by 1 and the shadow goes to -3, so it stays at 1 - 3 = -2 on the
    // ground. The lean comes from the wind-up flag, which is still set at that point; cancelling
    // first would lose it.
    EXPECT_EQ(p.shadow->y, -3);
    EXPECT_FALSE(p.sheath);
    EXPECT_EQ(p.sheathTimer, 1.25);
    EXPECT_FALSE(p.combat->attackPrep || p.combat->attackHit || p.combat->offAttackPrep ||
                 p.combat->offAttackHit);
    // Both cycles are left in their reset phase, not with all phases off.
    EXPECT_TRUE(p.combat->attackReset && p.combat->offAttackReset);
}

// A foe 10 px ahead, marked in reach every frame as the reach test marks it: the wind-up leans the rig
// toward it, a swinging weapon turns up through the wind-up and down on the strike, a dagger thrusts.
TEST_F(RigTest, LeanAndSwingPerClassAgainstAFoeAhead) {
    struct Case {
        const char* name;
        Gear gear;
        bool swings, thrusts;
    };
    const Case cases[] = {
        {"sword", {.main = "sword_03"}, true, false},
        {"great axe", {.main = "great_axe_03"}, true, false},
        {"dagger pair", {.main = "dagger_03", .off = "dagger_04"}, false, true},
        {"staff", {.main = "staff_02"}, true, false},
        {"bow", {.main = "bow_02"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& p = play(c.gear);
        auto foe = std::make_shared<engine::Entity>(p.x + 10, p.y);
        foe->setHitbox(8, 12, 4, 12);
        foe->setType("enemy");
        scene()->add(foe);
        scene()->updateLists();
        // This has to follow play(), whose rebuild sets the rates from the sheet and would
        // overwrite it.
        p.attackspeed = 0.02; // the sheet's swing step with the weapon's stats: s = 4
        bool leaned = false, struck = false;
        double maxAngle = 0, maxThrust = -99, last = 0;
        for (int i = 0; i < 60; ++i) {
            p.dir = "right";
            // The mark is renewed before each frame, since a single frame without it could break
            // off the attack.
            p.combat->enemyCheck = true;
            frames(1);
            leaned = leaned || (p.combat->attackPrep && p.graphic && p.graphic->x == -1 && p.graphic->y == 1);
            maxAngle = std::max(maxAngle, p.weapon_01->angle);
            // A drop of exactly 20 degrees between two frames is one strike step at s = 4. Wind-up
            // and recovery move by 8, so they cannot be taken for it.
            struck = struck || p.weapon_01->angle == last - 20;
            last = p.weapon_01->angle;
            maxThrust = std::max(maxThrust, p.weapon_01->x);
        }
        EXPECT_TRUE(leaned);
        // The comparison works both ways: swinging weapons must reach 100 degrees and the others
        // must stay below. At 8 degrees a frame that takes 13 frames from 0, well within the 60
        // given.
        EXPECT_EQ(maxAngle >= 100, c.swings);
        EXPECT_EQ(struck, c.swings);
        // 13 is the main dagger's strike position facing right. The other weapons must not have it
        // as their furthest point.
        EXPECT_EQ(maxThrust == 13, c.thrusts);
    }
}

// --- Rest, idle and spin counts ----------------------------------------------------------------------------

TEST_F(RigTest, KneelAndRestTimer) {
    auto p = built({});
    p->resting = true;
    // 0 means "not yet", so each counter keeps the first call at which its event was seen.
    int kneeled = 0, timedOut = 0;
    for (int call = 1; call <= 260; ++call) {
        p->rest();
        if (!kneeled && p->rested) kneeled = call;
        if (!timedOut && p->restTimer <= 0.01) timedOut = call;
    }
    // These counts pin the timing. The hero kneels on call 41, but the rest timer goes on until
    // call 248, so kneeling does not end the rest.
    EXPECT_EQ(kneeled, 41);
    EXPECT_EQ(timedOut, 248);
    EXPECT_FALSE(p->weapon_01->visible);
    EXPECT_EQ(p->helm->currentAnim(), "down");

    // The rise: the layers come back up, then the hero acts.
    int up = 0;
    for (int call = 1; call <= 60 && !up; ++call) {
        p->stand();
        if (p->start) up = call;
    }
    // The rise may take one call more than the kneeling did. Afterwards the timer must be back at
    // 1, ready for another rest.
    EXPECT_GE(up, 41);
    EXPECT_LE(up, 42);
    EXPECT_FALSE(p->resting || p->rested);
    EXPECT_EQ(p->restTimer, 1);
}

TEST_F(RigTest, BreathingCycle) {
    auto p = built({.cape = "cape_01"});
    int bodyUp = 0, helmUp = 0, bodyDown = 0, helmDown = 0;
    for (int call = 1; call <= 130; ++call) {
        p->idleAnimation();
        if (!bodyUp && p->chest->y == p->chestPos - 1) bodyUp = call;
        if (!helmUp && p->helm->y == p->helmPos - 1) helmUp = call;
        // The chest starts at its resting height, so coming down only counts once it has been up.
        if (bodyUp && !bodyDown && p->chest->y == p->chestPos) bodyDown = call;
        if (helmUp && !helmDown && p->helm->y == p->helmPos) helmDown = call;
    }
    // The helm follows the body by 8 calls both ways, 44 to 52 and 112 to 120, so each stays
    // raised for 68 calls.
    EXPECT_EQ(bodyUp, 44);
    EXPECT_EQ(helmUp, 52);
    EXPECT_EQ(bodyDown, 112);
    EXPECT_EQ(helmDown, 120);
    EXPECT_EQ(p->cape->y, p->capePos);
}

TEST_F(RigTest, ClickHitSpinFramesAndTheSpinTimer) {
    Player& p = play({.main = "sword_02"});
    // After a click hit in frame 0: 15, lowered once by that frame's timer step.
    p.mouseClickTimer = 14.5;
    engine::input().mouseButtonEvent(engine::MouseButton::Left, true); // held: only the spin lets go of it
    std::vector<int> spun;
    int unsheathed = 0;
    for (int frame = 1; frame <= 32; ++frame) {
        // A stun is put on before each frame. While the spin lasts it has to be gone after the
        // frame, which shows that the spin cannot be interrupted by it.
        p.heart->stunned = true;
        frames(1);
        if (!p.mouseDown) spun.push_back(frame);
        if (!p.sheath && !unsheathed) unsheathed = frame;
        if (frame <= 29) {
            EXPECT_FALSE(p.heart->stunned) << frame;
        }
        p.heart->stunned = false;
    }
    ASSERT_FALSE(spun.empty());
    EXPECT_EQ(spun.front(), 1);
    // The timer falls by 0.5 a frame, so 14.5 lasts 29 frames. The loop runs three frames longer
    // to see that the spin really ends.
    EXPECT_EQ(spun.back(), 29);
    EXPECT_EQ(spun.size(), 29u);
    EXPECT_EQ(unsheathed, 28);
    EXPECT_EQ(p.mouseClickTimer, 0);

    auto q = built({});
    // The charged spin also counts down by 0.5 a call: 16 / 0.5 = 32.
    q->chargeTimer = 16;
    int calls = 0;
    while (q->chargeTimer > 0) q->MagicMoveUpdate(), ++calls;
    EXPECT_EQ(calls, 32);
}

TEST_F(RigTest, SpinPoseByFacing) {
    struct Case {
        const char* dir;
        bool spinShown, flippedShown, layersMirrored, fxMirrored;
    };
    // Left is the odd one out: it uses the unmirrored body spin and mirrors the effect instead.
    // The other three facings share one pose.
    const Case cases[] = {
        {"left", true, false, false, true},
        {"right", false, true, true, false},
        {"up", false, true, true, false},
        {"down", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        auto p = built({.cape = "cape_02", .main = "sword_02", .mainRarity = 2});
        p->dir = c.dir;
        p->spinAttackAnimation();
        EXPECT_EQ(p->Spin->visible, c.spinShown);
        EXPECT_EQ(p->SpinFlipped->visible, c.flippedShown);
        EXPECT_EQ(p->SpinFX->flipped, c.fxMirrored);
        for (const auto& l : {p->spinhelm, p->spinchest, p->spinboots, p->spincape, p->spincapeside}) {
            EXPECT_EQ(l->flipped, c.layersMirrored);
            EXPECT_EQ(l->currentAnim(), "spinAttack");
            // The body layers are tinted purple at half strength whatever the weapon. Only the
            // spinning weapon takes the rarity's colour, here 0xFF8400 for rarity 2.
            EXPECT_EQ(l->color, Global::purple);
            EXPECT_EQ(l->tintAmount, 0.5);
        }
        EXPECT_EQ(p->Spin->color, 0xFF8400u);
        // The spin has an order of its own. The standing helm is left out in favour of its spin
        // copy, and the debug text comes first, not near the end as in the normal orders.
        EXPECT_EQ(place(*p, p->helm.get()), -1);
        EXPECT_EQ(place(*p, p->spinhelm.get()), 9);
        EXPECT_EQ(place(*p, p->debugText.get()), 0);
    }
}

// --- Stat hand-over and tint -------------------------------------------------------------------------------

TEST_F(RigTest, TwoHandBonusByMainWeapon) {
    // The bonus goes by weapon kind and not by the two-handed flag: a blade is two-handed yet gets
    // 0, while a one-handed axe gets 5.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"", 0},          {"sword_02", 0},      {"blade_02", 0},        {"spear_01", 0},
        {"dagger_01", 0}, {"staff_01", 0},      {"bow_01", 0},          {"hammer_03", 10},
        {"axe_03", 5},    {"great_axe_03", 25}, {"great_sword_03", 15},
    };
    for (const auto& [main, bonus] : cases) {
        SCOPED_TRACE(main);
        EXPECT_EQ(built({.main = main})->combat->twoHandBonus, bonus);
    }
}

TEST_F(RigTest, HandOverSetsCapsAndRatesOnly) {
    auto p = built({.main = "hammer_02"});
    // Current health and stamina are given values that differ from a full bar. Changing gear in a
    // fight must neither heal the hero nor refill its stamina.
    p->heart->HP = 33;
    p->combat->STAM = 20;
    p->combat->MaxStam = 77;
    p->heart->armor = 999; // an armour buff under way
    PlayerStats::conLevel += 5;
    p->equipment();
    EXPECT_EQ(p->heart->HP, 33);
    EXPECT_EQ(p->combat->STAM, 20);
    EXPECT_EQ(p->combat->MaxStam, 77);
    EXPECT_EQ(p->heart->MaxHP, PlayerStats::maxHealth);
    // The sheet's armour replaces the buffed 999, and the remembered old value is set with it. If
    // only one were written, the end of the buff could bring back an outdated number.
    EXPECT_EQ(p->heart->armor, PlayerStats::armor);
    EXPECT_EQ(p->heart->OldArmor, PlayerStats::armor);
    EXPECT_EQ(p->combat->Damage, PlayerStats::finalDamage);
    // The sheet holds run speed in hundredths, so 100 there is 1 on the hero.
    EXPECT_EQ(p->runSpeed, PlayerStats::runSpeed * 0.01);
    EXPECT_EQ(p->combat->twoHandBonus, 10);
}

TEST_F(RigTest, GlowWhileHeld) {
    struct Case {
        const char* name;
        const char* main;
        int heldFrames;
        double glow;
    };
    // The glow grows by 0.025 a frame up to 5, and 5 / 0.025 = 200 frames. The 199th still stands
    // at 4.975.
    const Case cases[] = {
        {"199 frames: not yet full", "sword_02", 199, 199 * 0.025},
        {"200 frames: full", "sword_02", 200, 5},
        {"a bow never glows", "bow_02", 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = built({.main = c.main});
        // Stamina has to stay above the drain, or the glow would be dropped as in the last part of
        // this test.
        p->combat->STAM = 100;
        p->damageDrain = 10;
        p->mouseDown = true;
        for (int i = 0; i < c.heldFrames; ++i) p->tinting();
        EXPECT_NEAR(p->weapon_01->tintAmount, c.glow, 1e-9);
        EXPECT_EQ(p->magicBolt->tintMode, engine::TintMode::Multiply);
    }
    // From the cap, 10 frames back to 0 once let go; a strike cuts it at once.
    auto p = built({.main = "sword_02", .off = "sword_03"});
    p->weapon_01->tintAmount = 5;
    p->mouseDown = false;
    // Each call takes 0.5 off, so nine calls bring 5 down to 0.5. The off hand shows the value of
    // the call before, 5 - 8 * 0.5 = 1.
    for (int i = 0; i < 9; ++i) p->tinting();
    EXPECT_GT(p->weapon_01->tintAmount, 0);
    EXPECT_EQ(p->weapon_02->tintAmount, 1); // the second blade follows a frame behind
    p->tinting();
    EXPECT_EQ(p->weapon_01->tintAmount, 0);
    p->weapon_01->tintAmount = 3;
    p->combat->attackHit = true;
    p->tinting();
    EXPECT_EQ(p->weapon_01->tintAmount, 0);
    // Running low on stamina drops the glow.
    p->combat->attackHit = false;
    p->mouseDown = true;
    p->weapon_01->tintAmount = 2;
    p->combat->STAM = 1;
    p->damageDrain = 5;
    p->tinting();
    EXPECT_EQ(p->weapon_01->tintAmount, 0);
}

TEST_F(RigTest, ChargedPulseShedsSparks) {
    struct Case {
        const char* name;
        const char* main;
        bool walk, enemy, sheath;
        int sparks; // in 60 frames
    };
    // Sparks need a charged swinging weapon that is drawn, a hero at rest and no enemy in reach.
    // Each of the later rows breaks one of these conditions.
    const Case cases[] = {
        {"a sword at rest: one every 6 frames", "sword_02", false, false, false, 10},
        {"a great sword", "great_sword_02", false, false, false, 10},
        {"a dagger never", "dagger_02", false, false, false, 0},
        {"walking: none", "sword_02", true, false, false, 0},
        {"an enemy in reach: none", "sword_02", false, true, false, 0},
        {"sheathed: none", "sword_02", false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& p = play({.main = c.main, .mainRarity = 5});
        // The count is taken before the charge is armed, so only sparks shed by this row's own
        // calls are compared.
        const std::size_t before = all<SwordBuff>().size();
        p.combat->chargedAttack = true;
        p.walk = c.walk;
        p.combat->enemyCheck = c.enemy;
        p.sheath = c.sheath;
        p.still = false;
        p.weapon_01->tintAmount = 0;
        // tinting() is called without stepping the scene, so no spark ages or disappears while
        // being counted: 60 / 6 = 10. The new ones show up in the lists only after the update that
        // follows.
        for (int i = 0; i < 60; ++i) p.tinting();
        scene()->updateLists();
        const auto sparks = all<SwordBuff>();
        EXPECT_EQ(sparks.size() - before, static_cast<std::size_t>(c.sparks));
        for (const SwordBuff* s : sparks) EXPECT_EQ(s->sprite->color, 0xFF0000u);
    }
}
