// The item tooltip: which stat lines an item shows (two orders and the label test), the level or price
// line, and where the texts stand.
#include <gtest/gtest.h>

#include "GUI/ItemTooltip.h"
#include "GUI/inventory/itemList.h"
#include "scripts/Global.h"

namespace {

TEST(ItemTooltip, StatLines) {
    struct Case {
        const char* what;
        ItemStats stats;
        std::array<std::string, 3> lines;
        int count;
    };
    auto with = [](auto set) {
        ItemStats s;
        set(s);
        return s;
    };
    const Case cases[] = {
        {"damage, str, crit, regen: the last two of order B follow the damage",
         with([](ItemStats& s) { s.damage = 13, s.str = 4, s.crit = 5, s.regen = 10; }),
         {"+13 Damage", "+10 Regen", "+5 Crit"},
         3},
        {"super crit hides crit, whose label it holds",
         with([](ItemStats& s) { s.superCrit = 10, s.crit = 5; }),
         {"+10 Super Crit", " ", " "},
         1},
        {"armour first, then magic armour",
         with([](ItemStats& s) { s.armor = 5, s.magicArmor = 3; }),
         {"+5 Armor", "+3 M.Armor", " "},
         2},
        {"death strike hides str",
         with([](ItemStats& s) { s.damage = 9, s.str = 2, s.deathStrike = 10; }),
         {"+9 Damage", "+10 Death Strike", " "},
         2},
        {"one stat", with([](ItemStats& s) { s.dodge = 5; }), {"+5 Dodge", " ", " "}, 1},
        {"no stat", ItemStats{}, {" ", " ", " "}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int count = -1;
        EXPECT_EQ(ItemTooltip::statLines(c.stats, count), c.lines);
        EXPECT_EQ(count, c.count);
    }
}

TEST(ItemTooltip, LevelOrPriceLine) {
    const GeneratedItem sword = itemList::generate({"sword_03", 3, 2, 4});
    ItemTooltip::Lines l = ItemTooltip::lines(sword, ItemTooltip::LevelMode::Level);
    EXPECT_EQ(l.level, "Lvl 4");
    EXPECT_EQ(l.name, "Strong Sword of the Ox");
    EXPECT_EQ(l.stats[0], "+13 Damage");
    EXPECT_EQ(l.scale, "*Str *Dex");

    l = ItemTooltip::lines(sword, ItemTooltip::LevelMode::Price);
    EXPECT_EQ(l.level, "300 Black Coins");
    EXPECT_EQ(l.levelColor, Global::colorHalfGold);

    // A shop item that costs nothing shows its level.
    const GeneratedItem free = itemList::generate({"staff_05", 0, -1, -1});
    ASSERT_EQ(free.cost, 0);
    l = ItemTooltip::lines(free, ItemTooltip::LevelMode::Price);
    EXPECT_EQ(l.level, "Lvl 1");
    EXPECT_EQ(l.scale, "*Int");

    // Runes may count as level 1 where a reader asks for it.
    const GeneratedItem rune = itemList::generate({"rune_str", 4, 0, -1});
    EXPECT_EQ(ItemTooltip::lines(rune, ItemTooltip::LevelMode::RuneAsOne).level, "Lvl 2");
    EXPECT_EQ(ItemTooltip::lines(rune, ItemTooltip::LevelMode::Level).level, "Lvl 5");
}

TEST(ItemTooltip, LayoutOfOneStatLine) {
    ItemTooltip tip;
    ItemTooltip::Lines l;
    l.level = "Lvl 1";
    l.name = "Ring";
    l.stats = {"+5 Armor", " ", " "};
    l.statCount = 1;
    tip.set(l, Global::colorItemBlue);
    tip.layout(0, -17);
    EXPECT_EQ(tip.statText[0]->y, -24);
    EXPECT_EQ(tip.nameText->y, -35);
    EXPECT_EQ(tip.levelText->y, -45);
    EXPECT_EQ(tip.scaleText->y, -17);
    // The name and the level are centred; the stat column starts at the name's left edge.
    EXPECT_DOUBLE_EQ(tip.nameText->x, -tip.nameText->scaledWidth() / 2);
    EXPECT_DOUBLE_EQ(tip.statText[0]->x, tip.nameText->x);
    // The outer box is two wider than the others and starts 1 px above the level text.
    EXPECT_DOUBLE_EQ(tip.outerBox->scaleX, tip.levelBox->scaleX + 2);
    EXPECT_EQ(tip.outerBox->y, -46);
    EXPECT_EQ(tip.statBox->y, -24);
    // A blank scale line adds nothing to the stat box, which is the line as drawn, outline included.
    EXPECT_DOUBLE_EQ(tip.statBox->scaleY, tip.statText[0]->scaledHeight() + 2);
}

// The boxes follow the texts as drawn: whatever the lines, every text with its outline stands on the
// outer box, and the level, name and stat boxes meet edge to edge.
TEST(ItemTooltip, TheBoxesHoldTheirTexts) {
    for (int n = 0; n <= 3; ++n)
        for (const char* scale : {" ", "*Str *Dex"}) {
            ItemTooltip tip;
            ItemTooltip::Lines l;
            l.level = "250 Black Coins";
            l.name = "Strong Hood of the Cross";
            for (int i = 0; i < n; ++i) l.stats[std::size_t(i)] = "+50 Run Speed";
            l.statCount = n;
            l.scale = scale;
            tip.set(l, Global::colorItemBlue);
            tip.layout(0, ItemTooltip::scaleLineY);
            const engine::Image& o = *tip.outerBox;
            for (const engine::Text* t :
                 {tip.levelText.get(), tip.nameText.get(), tip.statText[0].get(), tip.statText[1].get(),
                  tip.statText[2].get(), tip.scaleText.get()}) {
                if (t->text() == " ") continue;
                SCOPED_TRACE(std::to_string(n) + " lines, scale \"" + scale + "\": " + t->text());
                EXPECT_GE(t->x - 1, o.x);
                EXPECT_LE(t->x + t->scaledWidth() + 1, o.x + o.scaledWidth());
                EXPECT_GE(t->y - 1, o.y);
                EXPECT_LE(t->y + t->scaledHeight() + 1, o.y + o.scaledHeight());
            }
            EXPECT_DOUBLE_EQ(tip.levelBox->y + tip.levelBox->scaleY, tip.nameBox->y);
            EXPECT_DOUBLE_EQ(tip.nameBox->y + tip.nameBox->scaleY, tip.statBox->y);
        }
}

} // namespace
