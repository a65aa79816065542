// The HUD buttons and the screens they open, at a 320x180 logical screen: the equipment screen with its
// cells and marker, the character sheet, the level bar, the loot comparison and the bag.
#include <gtest/gtest.h>

#include <filesystem>

#include "GUI/CharacterSheet.h"
#include "GUI/Treasure.h"
#include "GUI/inventory/Equipment.h"
#include "GUI/inventory/Inventory.h"
#include "GUI/inventory/InventoryIco.h"
#include "GUI/inventory/Selecter.h"
#include "GUI/inventory/characterIco.h"
#include "GUI/inventory/inventoryItem.h"
#include "GUI/inventory/lifeIco.h"
#include "GUI/inventory/paperDoll.h"
#include "GameFixture.h"
#include "engine/DrawLog.h"
#include "engine/Png.h"

namespace {

// Every item sum of player 1, to compare before and after.
std::vector<double> sums() {
    using P = PlayerStats;
    // Whole-number fields are widened to double so they can share one vector with damageItem. The
    // comparison is exact: a take-off must subtract just what the wearing added, with no rounding
    // left over.
    return {P::damageItem,
            double(P::armorItem),
            double(P::magicArmorItem),
            double(P::runSpeedItem),
            double(P::strItem),
            double(P::dexItem),
            double(P::conItem),
            double(P::intelItem),
            double(P::spiritItem),
            double(P::blockItem),
            double(P::dodgeItem),
            double(P::parryItem),
            double(P::phaseItem),
            double(P::deathStrikeItem),
            double(P::cleaveItem),
            double(P::critItem),
            double(P::procItem),
            double(P::regeItem),
            double(P::lifeStealItem),
            double(P::berserkItem),
            double(P::holyItem),
            double(P::buffItem),
            double(P::stunItem),
            double(P::chopItem),
            double(P::superCritItem),
            double(P::superCleaveItem),
            double(P::superProcItem),
            double(P::superSmiteItem)};
}

class ScreensTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Has to be set before enter builds the level; a test that wants the hero sets it to true
        // and enters the level again.
        withHero = false;
        addLevel("ow_c09", LevelXml().str());
        boot(640, 360);
        enter("ow_c09");
        // A static flag that outlasts a test; left open, it would turn the first press of C into a
        // close.
        lifeIco::open = false;
    }
    // Takes an item from the ground as player 1 does (outside the scene: nothing is dropped).
    static void wear(const std::string& id, std::int32_t level = 3, std::int32_t prefix = 1,
                     std::int32_t sufix = 2) {
        Treasure(0, 0, id, level, false, false, false, false, "", false, prefix, sufix).equipedSnaps();
    }
    void press(engine::Key k) { tap(k), frames(1); }
    // Runs one frame with the button down and another with it up; without the second, a tap that
    // follows could be taken for the same press.
    void padTap(engine::PadButton b) {
        engine::input().padConnected(0, true);
        engine::input().padButtonEvent(0, b, true);
        frames(1);
        engine::input().padButtonEvent(0, b, false);
        frames(1);
    }
    // Opens the equipment screen and lets every cell come.
    void openScreen() {
        press(engine::Key::I);
        // A failed assertion in a helper leaves just the helper; the calling test goes on and
        // needs its own check where it depends on the screen.
        ASSERT_TRUE(InventoryIco::open);
        // The cells do not come all at once. GridSquaresAndCellsAt320x180 allows up to nine frames
        // after the opening one for a full set, so ten are enough.
        frames(10);
    }
    // A cell marked for removal can still be in the world's list, so it is passed over. Null means
    // the square has no live cell.
    inventoryItem* cellAt(int X, int Y) {
        for (inventoryItem* c : all<inventoryItem>())
            if (c->squareX == X && c->squareY == Y && !c->removing()) return c;
        return nullptr;
    }
    // Squares run from 1 to 3 in both directions, and 0 means none. The frame is needed because
    // the cells and the marker follow these globals on their update.
    void select(int X, int Y) {
        Global::itemSelectedX = X;
        Global::itemSelectedY = Y;
        frames(1);
    }
};

TEST_F(ScreensTest, ButtonsToggleTheirScreens) {
    ASSERT_EQ(Global::alignX, 320);
    ASSERT_EQ(Global::alignY, 180);
    press(engine::Key::I);
    EXPECT_TRUE(InventoryIco::open);
    EXPECT_EQ(all<paperDoll>().size(), 1u);
    EXPECT_EQ(all<Selecter>().size(), 1u);
    press(engine::Key::I);
    EXPECT_FALSE(InventoryIco::open);
    // The flag falls at once, but the doll and the marker are given another frame to leave the
    // world.
    frames(1);
    EXPECT_TRUE(all<paperDoll>().empty());
    EXPECT_TRUE(all<Selecter>().empty());

    press(engine::Key::C);
    EXPECT_TRUE(lifeIco::open);
    EXPECT_EQ(all<CharacterSheet>().size(), 1u);
    press(engine::Key::C);
    EXPECT_FALSE(lifeIco::open);
    EXPECT_TRUE(all<CharacterSheet>().empty());

    // Pad B is "back": it closes both screens (Escape would open the pause menu first).
    press(engine::Key::I);
    press(engine::Key::C);
    ASSERT_TRUE(InventoryIco::open);
    padTap(engine::PadButton::B);
    EXPECT_FALSE(InventoryIco::open);
    press(engine::Key::C); // "stats" belongs to the open equipment screen; the screen is gone now
    EXPECT_TRUE(lifeIco::open);
    padTap(engine::PadButton::B);
    EXPECT_FALSE(lifeIco::open);
    EXPECT_TRUE(all<CharacterSheet>().empty());
}

// A locked, filled, selected square: its "L" is drawn after the cell's icon and after the marker, so
// it shows whole; the cell's tooltip stands where a loot's stands over its foot, its scale line 17 px
// above the square's middle.
TEST_F(ScreensTest, TheLockShowsOverTheCellAndTheMarker) {
    wear("chest_05");
    PlayerStats::slot5Locked = true;
    openScreen();
    select(2, 2);
    frames(1);
    inventoryItem* cell = cellAt(2, 2);
    ASSERT_TRUE(cell);
    EXPECT_DOUBLE_EQ(cell->tooltip.scaleText->y, -17);
    engine::DrawLog log;
    // Points at a local log, so it has to be cleared before the test ends. Recording a single
    // frame keeps the places below to one drawing pass.
    engine::drawLog = &log;
    frames(1);
    engine::drawLog = nullptr;
    const paperDoll& doll = *find<paperDoll>();
    const Selecter& marker = *find<Selecter>();
    // -1 means not drawn, which the three assertions below rule out before the places are
    // compared. A higher place in the log was drawn later and so lies on top. lockMarkers counts
    // from 0, so the mark of slot 5 is number 4.
    int icon = -1, ring = -1, lock = -1;
    for (int i = 0; i < int(log.draws.size()); ++i) {
        const engine::DrawRecord& r = log.draws[std::size_t(i)];
        if (r.graphic == cell->icon.get()) icon = i;
        if (r.owner == &marker) ring = i;
        if (r.graphic == doll.lockMarkers[4].get()) lock = i;
    }
    ASSERT_GE(icon, 0);
    ASSERT_GE(ring, 0);
    ASSERT_GE(lock, 0) << "the lock mark is drawn";
    EXPECT_GT(lock, icon);
    EXPECT_GT(lock, ring);
}

TEST_F(ScreensTest, StatsOnTheOpenScreenLocksInsteadOfOpeningTheSheet) {
    openScreen();
    select(2, 2);
    press(engine::Key::C);
    EXPECT_TRUE(PlayerStats::slot5Locked) << "lock 3 (2 - 1) + 2";
    EXPECT_FALSE(lifeIco::open);
    EXPECT_TRUE(all<CharacterSheet>().empty());
    EXPECT_TRUE(find<paperDoll>()->lockMarkers[4]->visible);
    select(0, 2); // half a selection flips nothing, and "stats" is still used up
    press(engine::Key::C);
    EXPECT_TRUE(PlayerStats::slot5Locked);
    EXPECT_FALSE(lifeIco::open);

    // Saved with the equipment on the first update after the screen closes.
    EXPECT_FALSE(saveGame::loadVar("slot5Locked").truthy());
    press(engine::Key::I);
    EXPECT_TRUE(saveGame::loadVar("slot5Locked").truthy());
}

TEST_F(ScreensTest, TheFirstStatsAfterGettingUpOnlyClearsTheFlag) {
    withHero = true;
    enter("ow_c09");
    frames(2);
    EXPECT_TRUE(lifeIco::open) << "the hero got up at its start point";
    press(engine::Key::C);
    EXPECT_FALSE(lifeIco::open);
    EXPECT_TRUE(all<CharacterSheet>().empty());
    press(engine::Key::C);
    EXPECT_EQ(all<CharacterSheet>().size(), 1u);
}

TEST_F(ScreensTest, GridSquaresAndCellsAt320x180) {
    for (const char* id : {"helm_07", "chest_07", "boots_07", "sword_03", "shield_01", "ring_01", "amulet_01",
                           "cape_01", "rune_str"})
        wear(id);
    press(engine::Key::I);
    // The squares are 19 pixels apart both ways: 131, 150, 169 across and 75, 94, 113 down.
    EXPECT_EQ(Global::slotAmuletX, 131);
    EXPECT_EQ(Global::slotHelmX, 150);
    EXPECT_EQ(Global::slotCapeX, 169);
    EXPECT_EQ(Global::slotAmuletY, 75);
    EXPECT_EQ(Global::slotWeapon_01Y, 94);
    EXPECT_EQ(Global::slotRuneY, 113);
    // Counts the frames until the nine cells are there. The limit of 20 ends the wait when one
    // does not come, so the checks after it fail instead of the test hanging.
    int n = 0;
    while (all<inventoryItem>().size() < 9 && n < 20) frames(1), ++n;
    EXPECT_EQ(all<inventoryItem>().size(), 9u);
    EXPECT_LE(n, 9);
    EXPECT_EQ(find<paperDoll>()->itemNumber, paperDoll::lastItem);
    for (int X = 1; X <= 3; ++X)
        for (int Y = 1; Y <= 3; ++Y) EXPECT_NE(cellAt(X, Y), nullptr) << X << "," << Y;

    // The marker and the selection.
    select(2, 1);
    inventoryItem* helm = cellAt(2, 1);
    ASSERT_NE(helm, nullptr);
    EXPECT_TRUE(helm->selected);
    EXPECT_TRUE(helm->marker->visible);
    EXPECT_TRUE(helm->tooltip.visible());
    EXPECT_EQ(helm->layer(), inventoryItem::tooltipLayer);
    EXPECT_TRUE(find<Selecter>()->visible);
    // The marker stands at the square's middle, 8 pixels in from its top-left corner: 150 + 8 =
    // 158 and 75 + 8 = 83.
    EXPECT_DOUBLE_EQ(find<Selecter>()->screenX, 158);
    EXPECT_DOUBLE_EQ(find<Selecter>()->screenY, 83);
    select(3, 3);
    EXPECT_FALSE(helm->selected);
    EXPECT_TRUE(cellAt(3, 3)->selected);
    select(0, 0);
    EXPECT_TRUE(cellAt(3, 3)->selected) << "(0, 0) leaves the selection as it was";
    EXPECT_FALSE(find<Selecter>()->visible);

    // A take from the ground closes the screen, and everything on it goes.
    wear("helm_10");
    EXPECT_FALSE(InventoryIco::open);
    frames(1);
    EXPECT_TRUE(all<inventoryItem>().empty());
    EXPECT_TRUE(all<paperDoll>().empty());
    EXPECT_EQ(saveGame::loadVar("slotHelm_ID").text(), "helm_10") << "saved by the take and again on close";
}

TEST_F(ScreensTest, TakingOff) {
    struct Case {
        const char* name;
        std::vector<const char*> worn;
        int X, Y;
        bool lock;
        bool mainAfter, offAfter;
    };
    const Case cases[] = {
        {"two-hander", {"great_sword_01"}, 1, 2, false, false, false},
        {"off-hand dagger", {"sword_03", "dagger_01"}, 3, 2, false, true, false},
        {"main-hand sword beside a shield", {"sword_03", "shield_01"}, 1, 2, false, false, true},
        {"locked cell", {"sword_03"}, 1, 2, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter("ow_c09");
        Equipment eq = Equipment::of(0);
        // Bares both hands and their values, since what the case before left on would otherwise
        // stay and enter the sums.
        for (Equipment::Slot* slot : {&eq.mainHand, &eq.offHand}) slot->empty();
        eq.clearMainHandValues();
        eq.clearOffHandValues();
        // Taken with both hands empty, so it can be compared with the sums after a lone item has
        // come off.
        const auto before = sums();
        for (const char* id : c.worn) wear(id);
        // A square's lock is 3 × (X - 1) + Y: the main hand at (1, 2) has lock 2 and the off hand
        // at (3, 2) has lock 8. Setting both makes the case's flag apply to whichever hand it
        // selects.
        PlayerStats::slot2Locked = PlayerStats::slot8Locked = c.lock;
        openScreen();
        select(c.X, c.Y);
        ASSERT_NE(cellAt(c.X, c.Y), nullptr);
        const std::string mainBefore = PlayerStats::slotWeapon_01_ID;
        press(engine::Key::Space);
        // The cell uses up the press even when its lock stops the take-off, so the press cannot go
        // on to something else that listens for action.
        EXPECT_FALSE(Global::actionActive("action"));
        EXPECT_EQ(PlayerStats::slotWeapon_01, c.mainAfter);
        EXPECT_EQ(PlayerStats::slotWeapon_02, c.offAfter);
        if (c.mainAfter) {
            EXPECT_EQ(PlayerStats::slotWeapon_01_ID, mainBefore);
        }
        if (!c.offAfter) {
            EXPECT_FALSE(PlayerStats::slotWeapon_02_offhand);
            EXPECT_EQ(PlayerStats::oDamage, 0);
        }
        if (!c.mainAfter) {
            EXPECT_EQ(PlayerStats::damage, 0);
            EXPECT_EQ(PlayerStats::slotWeapon_01_prefix, 100);
            EXPECT_EQ(PlayerStats::slotWeapon_01_sufix, 100);
        }
        EXPECT_EQ(all<Treasure>().size(), c.lock ? 0u : 1u) << "the item lies at the hero's feet";
        // With two items worn, the one left on still adds to the sums, so just the single-item
        // cases can return to the start.
        if (!c.lock && c.worn.size() == 1) {
            EXPECT_EQ(sums(), before) << "take-off gives back every sum";
        }
        if (!c.lock) {
            EXPECT_EQ(saveGame::loadVar("slotWeapon_01").truthy(), c.mainAfter) << "saved at once";
        }
        // The locks are static and would carry over into the next case. The press after this
        // closes the screen, so that the next opening press does not act as a close.
        PlayerStats::slot2Locked = PlayerStats::slot8Locked = false;
        press(engine::Key::I);
    }
}

TEST_F(ScreensTest, ASelectedCellHasActionToItself) {
    withHero = true;
    enter("ow_c09");
    frames(2);
    wear("helm_07");
    // A loot under the hero, ready to be taken.
    auto loot = world()->add(std::make_shared<Treasure>(Global::PlayerX, Global::PlayerY, "chest_07", 3));
    openScreen();
    select(2, 1);
    // One press could serve three listeners: the selected cell, the loot underfoot and the hero's
    // block. The cell must win, and the three checks below look at each of them.
    press(engine::Key::Space);
    EXPECT_FALSE(PlayerStats::slotHelm) << "the helm came off";
    EXPECT_FALSE(PlayerStats::slotChest) << "the loot was not taken";
    EXPECT_FALSE(world()->player->mouseDown) << "the hero did not block";
}

TEST_F(ScreensTest, LevelBar) {
    // The filled part runs from 1 to 42 pixels and is rounded down. For con the cost is above 271
    // coins and at most 272, so 136 coins fill half, 42 × 136 / 272 = 21, and 271 give 41.8, shown
    // as 41. More coins stay at 42. With an empty scaleType the bar stays at 1 pixel even with 500
    // coins.
    struct Case {
        const char* scaleType;
        std::int32_t coins;
        int pixels;
    } cases[] = {
        {"con", 0, 1},       {"con", 136, 21},    {"con", 271, 41}, {"con", 272, 42}, {"con", 900, 42},
        {"strdex", 266, 41}, {"strdex", 269, 42}, {"str", 272, 42}, {"", 500, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scaleType) + " " + std::to_string(c.coins));
        PlayerStats::scaleType = c.scaleType;
        PlayerStats::coins = c.coins;
        PlayerStats::playerLevel = 1;
        PlayerStats::conLevel = PlayerStats::strLevel = PlayerStats::dexLevel = 1;
        EXPECT_EQ(characterIco::barPixels(), c.pixels);
        // The level-up comes exactly when the bar is full.
        EXPECT_EQ(Player::levelCost(0).has_value() && c.coins >= *Player::levelCost(0), c.pixels == 42);
    }
    frames(1);
    EXPECT_EQ(find<characterIco>()->levelText->text(), "L.1");
}

TEST_F(ScreensTest, LootComparison) {
    wear("helm_07");
    wear("rune_str", 0, 100, 100);
    auto ico = find<InventoryIco>();
    struct Case {
        const char* type;
        bool shown;
        const char* level;
    } cases[] = {{"boots", false, nullptr}, {"helm", true, "Lvl 4"}, {"rune", true, "Lvl 2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // These globals tell the screen button which kind of loot to compare with what is worn.
        // The token is new for each case, so that no two cases count as the same loot.
        Global::treasure = true;
        Global::treasureType = c.type;
        Global::treasureID = Treasure::nextToken();
        frames(1);
        EXPECT_EQ(ico->tooltip.visible(), c.shown);
        if (c.level) {
            EXPECT_EQ(ico->tooltip.levelText->text(), c.level);
        }
    }
    Global::treasure = false;
    frames(1);
    EXPECT_FALSE(ico->tooltip.visible());
    EXPECT_EQ(ico->tooltip.nameText->text(), "");
}

TEST_F(ScreensTest, SheetRowsAndBuff) {
    PlayerStats::finalDamage = 13.5;
    PlayerStats::maxHealth = 280;
    PlayerStats::armor = 12;
    PlayerStats::crit = 0;
    press(engine::Key::C);
    CharacterSheet* sheet = find<CharacterSheet>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->values[0]->text(), "13.5");
    EXPECT_EQ(sheet->values[3]->text(), "280");
    EXPECT_EQ(sheet->values[4]->text(), "12");
    EXPECT_EQ(sheet->values[4]->textColor(), 0x7F7F7Fu);
    // With the buff on, rows 4 and 5 both show 75, where row 4 showed 12 before.
    PlayerStats::buffArmor = true;
    frames(1);
    EXPECT_EQ(sheet->values[4]->text(), "75");
    EXPECT_EQ(sheet->values[5]->text(), "75");
    EXPECT_EQ(sheet->values[5]->textColor(), Global::orange);
    PlayerStats::buffArmor = false;
    PlayerStats::crit = 4;
    frames(1);
    // The values are refreshed on the next frame but this list just once in 20, so the new crit is
    // still missing here and has appeared after 20 frames more.
    EXPECT_EQ(sheet->passiveLabels->text().find("Crit"), std::string::npos) << "every 20 frames";
    frames(20);
    EXPECT_NE(sheet->passiveLabels->text().find("Crit"), std::string::npos);
    EXPECT_EQ(CharacterSheet::number(13), "13");
}

TEST_F(ScreensTest, APointerPressOnTheKeyboardSelectedCellTakesItOff) {
    wear("helm_07");
    openScreen();
    select(2, 1);
    // The helm's square at 320x180: top-left (150, 75); its centre is where the pointer goes.
    engine::input().mouseMoved(158, 83, 316, 166);
    // Two frames of hovering must not take the helm off, which the next line checks before the
    // button goes down. The pointer was given in logical and in window pixels, a factor of two
    // apart: 158 × 2 = 316 and 83 × 2 = 166.
    frames(2);
    ASSERT_TRUE(PlayerStats::slotHelm);
    engine::input().mouseButtonEvent(engine::MouseButton::Left, true);
    frames(1);
    engine::input().mouseButtonEvent(engine::MouseButton::Left, false);
    frames(1);
    EXPECT_FALSE(PlayerStats::slotHelm);
    EXPECT_EQ(all<Treasure>().size(), 1u);
}

TEST_F(ScreensTest, TheRestSheetEndsOnAMouseRelease) {
    press(engine::Key::C);
    ASSERT_EQ(all<CharacterSheet>().size(), 1u);
    PlayerStats::savedLevelName = "ow_c09";
    // Kept for comparing worlds. Once the level has been entered anew it may point to a world that
    // is gone, so it must not be followed.
    GameWorld* before = world();
    ASSERT_FALSE(saveGame::loadVar("slot1Locked").present());
    world()->add(std::make_shared<CharacterSheet>(false));
    frames(2);
    EXPECT_EQ(all<CharacterSheet>().size(), 1u) << "the view-only sheet gives way";
    EXPECT_FALSE(all<CharacterSheet>()[0]->viewOnly);
    EXPECT_TRUE(saveGame::loadVar("slot1Locked").present()) << "the whole game saved as the sheet is made";
    frames(5);
    EXPECT_EQ(world(), before) << "keys and time do not end it";
    engine::input().mouseButtonEvent(engine::MouseButton::Left, true);
    frames(1);
    engine::input().mouseButtonEvent(engine::MouseButton::Left, false);
    frames(1);
    ASSERT_NE(world(), before);
    EXPECT_EQ(world()->level->source, "ow_c09");
    EXPECT_EQ(world()->userName, "");
}

TEST_F(ScreensTest, Bag) {
    InventoryIco::open = true;
    PlayerStats::invSlot01 = true;
    PlayerStats::invSlot01_ID = "helm_07";
    PlayerStats::invSlot02 = true; // a stored flag without an item shows nothing
    Inventory::equipTimer = 1;
    world()->add(std::make_shared<Inventory>());
    frames(12);
    ASSERT_NE(find<Inventory>(), nullptr);
    EXPECT_EQ(find<paperDoll>() != nullptr, true);
    int bagCells = 0;
    // Equipment cells are in the same list, so inBag tells them apart; the bool adds 0 or 1.
    for (inventoryItem* c : all<inventoryItem>()) bagCells += c->inBag();
    EXPECT_EQ(bagCells, 1);
    EXPECT_EQ(Global::slot05X, find<Inventory>()->alignX + 3);
    const std::string shot = ::testing::TempDir() + "bag.png";
    ASSERT_TRUE(shell_->screenshot(shot));
    std::cout << "bag shot: " << shot << "\n";

    // Presses outside close the screen only after twenty bag updates.
    engine::input().mouseMoved(5, 5, 10, 10);
    engine::input().mouseButtonEvent(engine::MouseButton::Left, true);
    // This is the thirteenth frame since the bag was added, still below twenty; the ten frames
    // further down carry the count past that for the second press.
    frames(1);
    engine::input().mouseButtonEvent(engine::MouseButton::Left, false);
    EXPECT_TRUE(InventoryIco::open) << "still in the first twenty updates";
    frames(10);
    engine::input().mouseButtonEvent(engine::MouseButton::Left, true);
    frames(1);
    engine::input().mouseButtonEvent(engine::MouseButton::Left, false);
    EXPECT_FALSE(InventoryIco::open);
    frames(2);
    EXPECT_EQ(find<Inventory>(), nullptr);
    EXPECT_EQ(find<paperDoll>(), nullptr);

    // A window resize closes it too.
    InventoryIco::open = true;
    world()->add(std::make_shared<Inventory>());
    frames(2);
    ASSERT_NE(find<Inventory>(), nullptr);
    // The bag takes a changed align value as a new window size, so moving it by 10 has the effect
    // of a resize.
    Global::alignX += 10;
    frames(2);
    EXPECT_FALSE(InventoryIco::open);
    EXPECT_EQ(find<Inventory>(), nullptr);
}

TEST_F(ScreensTest, NoLootIsTakenWhileTheBagShows) {
    withHero = true;
    enter("ow_c09");
    frames(2);
    InventoryIco::open = true;
    world()->add(std::make_shared<Inventory>());
    world()->add(std::make_shared<Treasure>(Global::PlayerX, Global::PlayerY, "helm_07", 3));
    // The loot gets many frames to become ready, so that it is the open bag, and not a loot still
    // unready, that stops the take.
    frames(60);
    press(engine::Key::Space);
    EXPECT_FALSE(PlayerStats::slotHelm);
}

} // namespace
