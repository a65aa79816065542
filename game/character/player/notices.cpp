// The floating texts, the large texts that follow a player and the level-up beam: one route each. Their
// classes are not part of the game yet, so each route says on the console what it would show.
#include "character/Player.h"
#include "engine/Log.h"

void Player::combatText(double tx, double ty, const std::string& text, int kind) const {
    engine::log::info("CombatText \"", text, "\" kind ", kind, " at (", tx, ", ", ty, ")");
}

void Player::deathText(const std::string& text, int kind, int slot, int player) const {
    engine::log::info("DeathText \"", text, "\" kind ", kind, " slot ", slot, " over player ", player + 1);
}

void Player::levelUpBeam(int player) const {
    engine::log::info("LevelUp beam over player ", player + 1);
}
