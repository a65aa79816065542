/*
 * Runs a brute through the shared boss steps: it waits, greets, fights, rests and fights again.
 * The constructor dresses it before arming it, since the hitbox and heart are sized from the
 * sprite. Each update runs the template's frame with bossScript inside it, then the base update,
 * and logs the phase last. changeTimer decides between fighting and resting.
 */
#include "enemies/bosses/Baphomet.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>

#include "GUI/inventory/itemList.h"
#include "enemies/Bestiary.h"
#include "enemies/EnemyDrops.h"
#include "engine/Rng.h"
#include "mechanics/Achievements.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "mechanics/PlayerStats.h"
#include "scripts/StoreKeys.h"
#include "scripts/saveGame.h"

namespace {
const bossfight::Rules kRules{{"Baphomet", 0}, {{0, -32}}, "Yaldabaoth"};

// Caps only the upper end. A stored 800,000,000 tripled is 2,400,000,000, which 32 bits cannot
// hold, so it becomes 2,147,483,647 and stays there on later kills.
std::int32_t saturated(std::int64_t v) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(v, std::numeric_limits<std::int32_t>::max()));
}
} // namespace

Baphomet::Baphomet(int x, int y) {
    bossfight::dress(*this, x, y, "Baphomet", Assets::WIFEBOSS, 56, 59, 6);
    enemyType = enemyName;
    addSprite();
    updateGfxList();
}

void Baphomet::addSprite() {
    bossfight::arm(*this, bossfight::Box::Low);
    NPCDialogue = "If thou doth not leave, thou willest die. Run, my love!";
}

void Baphomet::updateGfxList() {
    bestiary::add(*spr, {{"dead", {5}, 0.05, false},
                         {"still", {0}, 0.1, false},
                         {"begin", {0, 1}, 0.01},
                         {"walk", {0, 4}, 0.2}});
    bossfight::drawList(*this);
    spr->play("begin");
}

// The treasure is placed through scene(), so this must run while the body is still in one.
void Baphomet::deathReward(std::ostream& report) {
    PlayerStats::wifeDificulty = saturated(std::int64_t{PlayerStats::wifeDificulty} * 3);
    saveGame::saveVar(storekeys::wifeDificulty, PlayerStats::wifeDificulty);
    // A drop of the last level beside whatever the loot list already holds.
    lootList.insert(lootList.end(), itemList::level08Drop.begin(), itemList::level08Drop.end());
    const std::string id = engine::choose(lootList);
    const std::int32_t itemLevel = PlayerStats::itemLevel + engine::rand(32);
    // Rolled in its own statement, because C++ leaves the order of rolls among a call's arguments
    // open.
    const std::int32_t prefix = engine::rand(6);
    enemydrops::treasure(*scene(), x, y, id, itemLevel, prefix, engine::rand(6));
    Achievements::achieveGet("GhostGirl");
    report << "; drop " << id;
}

void Baphomet::specificAnimation() {
    // Not a boss: its hit timer never falls, so its walk never plays.
    bossfight::poses(*this, 2, 3);
    if (alerted) spr->flipped = !(x > playerX);
    // Clearing `attacked` here lets the next swing fire its shot; a rest's cancelled swing passes
    // through here too.
    if (combat->attackReset) {
        attacked = false;
        spr->setFrame(0);
    }
}

// The order matters: on the last rest frame restFrame ends the alert and endRest sets it again, so
// the brute leaves its rest hunting.
void Baphomet::bossScript() {
    if (changeTimer < 1) {
        bossfight::restFrame(*this, *this, true);
        bossfight::restPose(*this, *this, 7, [] {});
    }
    bossfight::endRest(*this, *this);
    bossfight::fury(*this, *this);
}

void Baphomet::update() {
    bossfight::frame(*this, *this, kRules, [this] { bossScript(); });
    Enemy::update();
    bossfight::track(*this, *this, bossPhase());
}

// "resting" is only an offer: dead, waiting and greeting take precedence in the template.
const char* Baphomet::bossPhase() const {
    return bossfight::phase(*this, *this, changeTimer < 1 ? "resting" : nullptr);
}
