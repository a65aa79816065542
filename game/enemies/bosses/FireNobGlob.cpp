/*
 * Drives a hopping boss from changeTimer, which starts at 256 and falls by one a frame once the
 * boss is alerted. update counts it down and calls bossScript, which lights fires from 0 to -299
 * and restarts the cycle below -500. specificAnimation reads the same timer to choose hop or walk,
 * and ties the screen shake and the smash sound to sprite frames. bossPhase reports the fire
 * window, so its limits must match those in bossScript.
 */
#include "enemies/bosses/FireNobGlob.h"

#include "FX/MagicFX.h"
#include "SoundPlayer.h"
#include "enemies/Bestiary.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"
#include "mechanics/MagicBolt.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"

namespace {
const bossfight::Greeting kGreeting{"firenobglob", -1};
}

FireNobGlob::FireNobGlob(int x, int y) {
    bossfight::dress(*this, x, y, "Fire Nob Glob", Assets::FIRENOBGLOB, 86, 108, 6);
    enemyType = enemyName;
    boss = true;
    changeTimer = 256;
    bossfight::bigShadow(*this, 0, 0.5, 0.25);
    addSprite();
    updateGfxList();
}

void FireNobGlob::addSprite() {
    bossfight::arm(*this, bossfight::Box::Tall);
    NPCDialogue = "Nob glob glob glob?";
}

void FireNobGlob::updateGfxList() {
    bestiary::add(*spr, {{"dead", {6, 7, 8}, 0.05, false},
                         {"still", {0}, 0.1, false},
                         {"idle", {0, 1}, 0.025},
                         {"walkup", {3, 2, 3}, 0.05},
                         {"walkdown", {3, 2, 3}, 0.05},
                         {"walkleft", {3, 2, 3}, 0.05},
                         {"walkright", {3, 2, 3}, 0.05},
                         {"hop", {3, 2, 3}, 0.1},
                         {"drain", {10, 11}, 0.5, false},
                         {"up", {0}, 0.1, false},
                         {"down", {0}, 0.1, false},
                         {"block", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 0.1, false},
                         {"attackhit", {4, 5, 6, 7, 8}, 0.2, false}});
    bossfight::drawList(*this);
}

void FireNobGlob::specificAnimation() {
    const int f = spr->frame();
    // jumped allows one shake for each showing of frame 3. While another shake is still running it
    // stays false, and the next frame tries again.
    if (f == 3) {
        if (Global::shakeScale == 0 && !jumped) {
            jumped = true;
            Global::shakeScale = 2;
        }
    } else {
        jumped = false;
    }
    // One smash per landing, not one per frame the landing shows.
    if (f == 2 && lastFrame_ != 2 && SoundPlayer::smash) SoundPlayer::smash->play(1);
    lastFrame_ = f;
    if (hitTimer < 0.01 && alerted && !bestiary::heroBeside(*this)) {
        spr->play(changeTimer < 1 ? "hop" : "walk" + combat->dir);
    } else {
        spr->play("idle");
    }
    // The poses come after the play calls above so that the strike frames replace the walk or idle
    // frame.
    if (combat->attackPrep) {
        spr->setFrame(4);
        hitTimer = 1;
    }
    if (combat->attackHit) {
        spr->setFrame(5);
        hitTimer = 1;
    }
}

void FireNobGlob::wandering() {
    if (spr->complete()) spr->play("idle");
    combat->dir = "down";
}

void FireNobGlob::bossScript() {
    if (ignighted) {
        // From 1, steps of 0.02 reach about 0 after 50 frames; testing against 0.01 absorbs the
        // rounding. This runs before the probes, so a hero can be lit again on the very frame the
        // flag clears.
        ignightedTimer -= 0.02;
        if (ignightedTimer < 0.01) {
            ignighted = false;
            ignightedTimer = 1;
        }
    }
    if (changeTimer < 1 && changeTimer > -300) {
        soulTimer -= 50;
        if (soulTimer < 1) soulTimer = 50;
        if (rampage) combat->enemyCheck = true;
        if (!ignighted) {
            // Each probe that finds a hero lights one: a hero caught by two probes gets two bolts.
            static constexpr int probes[4][2] = {{0, 16}, {0, -16}, {-16, 0}, {16, 0}};
            for (const auto& [dx, dy] : probes) {
                const engine::Entity* hero = collide("player", x + dx, y + dy);
                if (!hero) continue;
                ignighted = true;
                // The bolt starts at the hero, not at the boss, and its damage grows with the
                // difficulty: level 2 gives 5 + 2 = 7.
                scene()->add(std::make_shared<MagicBolt>(
                    static_cast<int>(hero->x), static_cast<int>(hero->y - 8), 0, 1.25, weak_from_this(),
                    5 + PlayerStats::dificultyLevel, "enemy", false, false, "Hit", "fire"));
                bossfight::note(*this, "ignites the hero");
            }
        }
        // One flame a frame, between 38 pixels left and 25 right of the boss and 16 to 79 above
        // it.
        scene()->add(std::make_shared<MagicFX>(static_cast<int>(x) + engine::rand(64) - 38,
                                               static_cast<int>(y) - engine::rand(64) - 16, "fire"));
    }
    if (changeTimer < -500) {
        // Draws of 51 to 99 give a rampage, 49 chances in 100. The first cycle has none, since the
        // flag starts false and is drawn only here.
        rampage = engine::rand(100) > 50;
        changeTimer = 256;
        bossfight::note(*this, rampage ? "next fire phase: rampage" : "next fire phase: no rampage");
    }
}

void FireNobGlob::update() {
    if (!started_) {
        started_ = true;
        spr->play("idle");
    }
    stop = spr->frame() == 3;
    if (!begin) {
        bossfight::wait(*this);
        combat->enemyCheck = false;
    }
    if (bossfight::dialogueOpen(*this)) combat->enemyCheck = false;
    bossfight::greet(*this, *this, kGreeting);
    // The timer also runs while no hero is found, but bossScript needs one; a timer already far
    // below -500 is then reset on the first frame with a hero.
    if (alerted) {
        changeTimer -= 1;
        runSpeed = 1;
    }
    if (!dead && bossfight::firstHero(*this)) {
        bossScript();
        if (combat->attackHit) bossfight::shoot(*this, 0, -32, "firenobglob");
    }
    if (dead) {
        spr->play("dead");
        shadow->visible = false;
    }
    Enemy::update();
    bossfight::track(*this, *this, bossPhase());
}

const char* FireNobGlob::bossPhase() const {
    return bossfight::phase(*this, *this, changeTimer < 1 && changeTimer > -300 ? "frenzy" : nullptr);
}
