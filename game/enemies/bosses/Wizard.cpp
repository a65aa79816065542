/*
 * Drives a boss through the shared bossfight helpers and adds its own shock waves, ring of bolts
 * and blinks. Each update hands bossScript to bossfight::frame, then runs Enemy::update, and last
 * passes the current phase to bossfight::track. A changeTimer below 1 marks the rest, and both the
 * script and the phase label test it. Two countdowns pace the blinks: soulTimer runs down in the
 * rest branch, phaseTimer on every call of the script.
 */
#include "enemies/bosses/Wizard.h"

#include "SoundPlayer.h"
#include "enemies/Bestiary.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "mechanics/MagicBolt.h"
#include "scripts/Global.h"

namespace {

const bossfight::Rules kRules{{"wizard", 0}, {{-32, -64}, {32, -64}}, "wizard"};

std::shared_ptr<engine::Spritemap> wave(double x, std::uint32_t colour) {
    auto w = std::make_shared<engine::Spritemap>(Assets::image(Assets::STUNATTACK), 64, 64);
    w->centerOrigin();
    w->x = x;
    w->y = -74;
    w->color = colour;
    w->tintAmount = 0.5;
    w->add("play", {0, 1, 2, 3, 3, 4, 4, 4, 5}, 0.5, false);
    // Frame 5 is also where "play" ends, so a wave looks the same before its first run as after a
    // finished one.
    w->setFrame(5);
    return w;
}

void warn() {
    // Wind-ups call this on every frame, so the check keeps the sound from starting over each
    // time.
    if (!SoundPlayer::attackWarn->playing()) SoundPlayer::attackWarn->play(1);
}

} // namespace

Wizard::Wizard(int x, int y) {
    bossfight::dress(*this, x, y, "Wizard", Assets::WIZARD, 128, 104, 2);
    enemyType = enemyName;
    boss = true;
    bossfight::bigShadow(*this, -8, 0.64, 0.5);
    // The waves must exist before updateGfxList passes them to the draw list, so addSprite comes
    // first.
    addSprite();
    updateGfxList();
}

void Wizard::addSprite() {
    bossfight::arm(*this, bossfight::Box::Tall);
    NPCDialogue = "Step foward, so that I may see thee.";
    waveLeft = wave(-32, Global::orange);
    waveRight = wave(32, Global::orange);
    waveRing = wave(0, Global::colorRed);
}

void Wizard::updateGfxList() {
    bestiary::add(*spr, {{"dead", {5, 6, 7}, 0.05, false},
                         {"still", {0}, 0.1, false},
                         {"begin", {0, 1}, 0.025},
                         {"walk", {0, 1, 2, 3, 4, 5}, 0.1}});
    bossfight::drawList(*this, {waveLeft, waveRight, waveRing});
    spr->play("begin");
}

void Wizard::specificAnimation() {
    const bool windUp = combat->attackPrep;
    if (windUp) {
        // Only the first frame of a wind-up starts the hand waves; windingUp_ holds last frame's
        // state, and without it they would restart on every frame.
        if (!windingUp_) {
            waveLeft->play("play", true);
            waveRight->play("play", true);
        }
        warn();
    }
    windingUp_ = windUp;
    bossfight::poses(*this, 7, 9);
    if (combat->attackReset) attacked = false;
}

void Wizard::ring() {
    // 360 rather than 0: a ring bolt flies its full life at any angle.
    for (const int angle : {90, 45, 135, 180, 225, 270, 315, 360})
        scene()->add(std::make_shared<MagicBolt>(static_cast<int>(x), static_cast<int>(y - 74), angle, 1.5,
                                                 weak_from_this(), Damage / 2, "enemy", false, false, "",
                                                 magicBoltType, Global::colorRed, 0, 0, true, true));
    bossfight::note(*this, "ring of 8 bolts");
}

void Wizard::bossScript() {
    if (changeTimer < 1) {
        bossfight::restFrame(*this, *this, true);
        soulTimer -= 0.75;
        // From 25, 32 steps of 0.75 reach exactly 1, which is not yet below 1, so the 33rd casts.
        if (soulTimer < 1) {
            spr->setFrame(4);
            updatePosTimer = -1;
            waveRing->play("play", true);
            warn();
            // The ring reads x and y, so it has to be cast before the blink to leave from the old
            // spot.
            ring();
            bossfight::blink(*this);
            soulTimer = 25;
        } else {
            spr->setFrame(3);
        }
    }
    bossfight::endRest(*this, *this);
    phaseTimer -= 0.5;
    // This stands outside the rest test, so it also runs mid-fight. From 100, 150 steps of 0.5
    // give exactly 25, and the 151st triggers the blink, which also stuns the boss and cancels its
    // swing.
    if (phaseTimer < 25) {
        bossfight::blink(*this);
        spr->setFrame(3);
        heart->stunned = true;
        heart->statusCounter = 0;
        bossfight::cancelSwing(*combat);
        phaseTimer = 100;
    }
}

void Wizard::update() {
    bossfight::frame(*this, *this, kRules, [this] { bossScript(); });
    Enemy::update();
    bossfight::track(*this, *this, bossPhase());
}

const char* Wizard::bossPhase() const {
    return bossfight::phase(*this, *this, changeTimer < 1 ? "resting" : nullptr);
}
