// The floating texts, the large texts that follow a player and the level-up beam: one route each.
#include "FX/LevelUp.h"
#include "GUI/CombatText.h"
#include "GUI/DeathText.h"
#include "character/Player.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Scene.h"

void Player::combatText(double tx, double ty, const std::string& text, int kind) const {
    if (engine::Scene* s = scene())
        s->create<CombatText>(engine::toInt32(tx), engine::toInt32(ty), text, kind);
}

void Player::deathText(const std::string& text, int kind, int slot, int player) const {
    // Rare and telling: each one goes to the console.
    engine::log::info("DeathText \"", text, "\" kind ", kind, " slot ", slot, " over player ", player + 1);
    if (engine::Scene* s = scene()) s->create<DeathText>(0, 0, text, kind, slot, player);
}

void Player::levelUpBeam(int player) const {
    if (engine::Scene* s = scene()) s->create<LevelUp>(engine::toInt32(x), engine::toInt32(y), player);
}
