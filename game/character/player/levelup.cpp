// Coins are the hero's experience: the level costs by class, recomputed every frame, and the level-up
// that spends every coin once the class's cost is reached.
#include <cmath>
#include <optional>

#include "GUI/CombatText.h"
#include "GUI/DeathText.h"
#include "SoundPlayer.h"
#include "character/Player.h"
#include "mechanics/Achievements.h"
#include "mechanics/PlayerStats.h"
#include "scripts/saveGame.h"

namespace {

// The nearest whole number, halves upward.
double nearest(double v) {
    return std::floor(v + 0.5);
}

// One class's row: its name, the hero's cost field, and the stat levels it raises besides constitution.
struct ClassRule {
    const char* scaleType;
    double Player::*cost;
    int str, dex, intel, spi;
    const char* texts[3]; // the smaller lines under "LEVEL UP!", slots 1 to 3
};

// clang-format off
constexpr ClassRule classRules[] = {
    {"con",    &Player::conlevelCostAmount,    0, 0, 0, 0, {nullptr,            nullptr,          nullptr}},
    {"str",    &Player::strlevelCostAmount,    2, 0, 0, 0, {"+2 Strength",      "+1 Constitution", nullptr}},
    {"dex",    &Player::dexlevelCostAmount,    0, 2, 0, 0, {"+2 Dexterity",     "+1 Constitution", nullptr}},
    {"strdex", &Player::strdexlevelCostAmount, 1, 1, 0, 0, {"+1 Strength",      "+1 Dexterity",    "+1 Constitution"}},
    {"int",    &Player::intlevelCostAmount,    0, 0, 2, 0, {"+2 Intelligence",  "+1 Constitution", nullptr}},
    {"spi",    &Player::spilevelCostAmount,    0, 0, 0, 2, {"+2 Spirit",        "+1 Constitution", nullptr}},
};
// clang-format on

// The coins each class needs for its next level; the level-up and the level bar both read them.
struct Costs {
    double con, str, strdex, dex, intel, spi;
};
Costs costsOf(double conLevel, double strLevel, double dexLevel, double intLevel, double spiLevel,
              double playerLevel) {
    return {nearest(conLevel * 16 * playerLevel) + 256,
            nearest(strLevel * 16 * strLevel) + 256,
            (nearest(dexLevel * 16 * dexLevel) + nearest(strLevel * 10 * strLevel)) / 2 + 256,
            nearest(dexLevel * 16 * dexLevel) + 256,
            nearest(intLevel * 16 * intLevel) + 256,
            nearest(spiLevel * 16 * spiLevel) + 256};
}

// The level-up of either player: the sheet's fields, the texts over that player.
void raise(Player& hero, const PlayerSheet& s) {
    const int textPlayer = s.number;
    s.coins = 0;
    SoundPlayer::levelup->play(0.5);
    hero.deathText("LEVEL UP!", deathtextkind::levelUp, 0, textPlayer);
    hero.levelUpBeam(textPlayer);
    s.conLevel += 1;
    for (const ClassRule& rule : classRules) {
        if (s.scaleType != rule.scaleType) continue;
        s.strLevel += rule.str;
        s.dexLevel += rule.dex;
        s.intLevel += rule.intel;
        s.spiLevel += rule.spi;
        if (std::string_view(rule.scaleType) == "con")
            hero.combatText(hero.x, hero.y - 56, "+1 Constitution", textkind::gain);
        for (int slot = 0; slot < 3; ++slot)
            if (rule.texts[slot])
                hero.deathText(rule.texts[slot], deathtextkind::levelUp, slot + 1, textPlayer);
        break;
    }
    s.playerLevel += 1;
    PlayerStats::statsTotal();
    saveGame::saveStats();
    if (s.playerLevel == 10) Achievements::achieveGet("Level10");
}

} // namespace

void Player::levelCosts(double conLevel, double strLevel, double dexLevel, double intLevel, double spiLevel,
                        double playerLevel) {
    const Costs c = costsOf(conLevel, strLevel, dexLevel, intLevel, spiLevel, playerLevel);
    conlevelCostAmount = c.con;
    strlevelCostAmount = c.str;
    strdexlevelCostAmount = c.strdex;
    dexlevelCostAmount = c.dex;
    intlevelCostAmount = c.intel;
    spilevelCostAmount = c.spi;
}

std::optional<double> Player::levelCost(int playerNumber) {
    const PlayerSheet& s = PlayerStats::sheet(playerNumber);
    const Costs c = costsOf(s.conLevel, s.strLevel, s.dexLevel, s.intLevel, s.spiLevel, s.playerLevel);
    const std::string& t = s.scaleType;
    if (t == "con") return c.con;
    if (t == "str") return c.str;
    if (t == "strdex") return c.strdex;
    if (t == "dex") return c.dex;
    if (t == "int") return c.intel;
    if (t == "spi") return c.spi;
    return std::nullopt;
}

void Player::levelUpTest() {
    const PlayerSheet& s = sheet();
    levelCosts(s.conLevel, s.strLevel, s.dexLevel, s.intLevel, s.spiLevel, s.playerLevel);
    // The level-up spends every coin, so one frame gives one level at most.
    for (const ClassRule& rule : classRules) {
        if (s.scaleType == rule.scaleType && s.coins > this->*rule.cost - 1) raise(*this, s);
    }
}

void Player::levelUp() {
    raise(*this, PlayerStats::sheet(0));
}

void Player::Player2levelUp() {
    raise(*this, PlayerStats::sheet(1));
}
