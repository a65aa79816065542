/*
 * Runs a boss that fires volleys of souls during its rests and guards itself on a separate timer.
 * update passes bossScript to bossfight::frame, then calls Enemy::update and track. In bossScript
 * changeTimer below 1 opens the rest, soulTimer paces the volleys and phaseTimer the guard, which
 * comes round in rests and fights alike.
 */
#include "enemies/bosses/SoulCollector.h"

#include <algorithm>

#include "enemies/Bestiary.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "mechanics/MagicBolt.h"

namespace {

const bossfight::Rules kRules{{"soulcollector", 0}, {{0, -32}}, "soulcollector"};

// Offsets count from the boss's position at the moment of the volley; a negative dy lies above it.
struct Start {
    int dx, dy;
    double angle;
};
constexpr Start kSouls[] = {{160, -256, 90}, {160, 160, -90}, {-160, -256, 90}, {-160, 160, -90},
                            {0, 160, -90},   {0, -256, 90},   {-160, -32, 180}, {160, -32, 0}};

} // namespace

SoulCollector::SoulCollector(int x, int y) {
    bossfight::dress(*this, x, y, "Soul Collector", Assets::SOULCOLLECTOR, 128, 138, 2);
    enemyType = enemyName;
    boss = true;
    bossfight::bigShadow(*this, -16, 0.9, 0.75);
    addSprite();
    updateGfxList();
}

void SoulCollector::addSprite() {
    bossfight::arm(*this, bossfight::Box::Tall);
    NPCDialogue = "A human? In the spirit world? I shall add you to my collection of souls!";
}

void SoulCollector::updateGfxList() {
    bestiary::add(*spr, {{"dead", {6, 7, 8}, 0.05, false},
                         {"still", {0}, 0.1, false},
                         {"begin", {12, 13}, 0.01},
                         {"walk", {0, 1, 0, 2}, 0.2}});
    bossfight::drawList(*this);
    spr->play("begin");
}

void SoulCollector::specificAnimation() {
    bossfight::poses(*this, 4, 5);
    if (combat->attackReset) attacked = false;
}

void SoulCollector::volley() {
    for (const Start& s : kSouls)
        scene()->add(std::make_shared<MagicBolt>(
            static_cast<int>(x) + s.dx, static_cast<int>(y) + s.dy, s.angle, 2, weak_from_this(), Damage * 2,
            "enemy", false, false, "lostsoul", "lostsoul", 0, static_cast<int>(x), static_cast<int>(y - 32)));
    // The 8 is fixed text and has to follow the number of entries in kSouls.
    bossfight::note(*this, "volley of 8 lost souls");
}

void SoulCollector::bossScript() {
    if (changeTimer < 1) {
        bossfight::restFrame(*this, *this, true);
        if (collide("magicbolt", x, y)) {
            // Each frame in contact with a bolt heals half a point, so ten frames give 5; the cap
            // turns 99.8 of 100 into 100.
            heart->HP = std::min(heart->HP + 0.5, maxHP);
            heart->hit = true; // also keeps the heart from taking a new blow this frame
            spr->setFrame(10);
        } else {
            heart->hit = false;
            spr->setFrame(11);
        }
        if (changeTimer > -100) {
            soulTimer -= 0.75;
            // From 25, steps of 0.75 pass below 1 on the 33rd frame (25 - 24.75 = 0.25).
            if (soulTimer < 1) {
                volley();
                soulTimer = 25;
            }
        }
    }
    bossfight::endRest(*this, *this);
    phaseTimer -= 0.5;
    // From 100, the guard starts on the 151st frame, at 24.5, and ends on the 251st, at -25.5.
    // Coming after the rest code, its frame 3 replaces 10 or 11 when the two overlap.
    if (phaseTimer < 25) {
        spr->setFrame(3);
        combat->block = true;
        heart->stunned = true;
        heart->statusCounter = 0;
        bossfight::cancelSwing(*combat);
    }
    if (phaseTimer < -25) {
        combat->block = false;
        phaseTimer = 100;
    }
}

void SoulCollector::update() {
    bossfight::frame(*this, *this, kRules, [this] { bossScript(); });
    Enemy::update();
    bossfight::track(*this, *this, bossPhase());
}

const char* SoulCollector::bossPhase() const {
    return bossfight::phase(*this, *this, changeTimer < 1 ? "resting" : nullptr);
}
